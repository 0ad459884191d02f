# The same work with opendir and readdir: each directory read once, its entries that do not
# begin with "." sorted into files and directories, the directories entered in turn.
use strict;
use warnings;

sub count_files {
    my ($dir) = @_;
    opendir(my $handle, $dir) or die "$dir: $!";
    my @names = grep { !/^\./ } readdir($handle);
    closedir($handle);
    my $count = 0;
    for my $name (@names) {
        my $path = "$dir/$name";
        if (-d $path) { $count += count_files($path) } elsif (-f _) { $count++ }
    }
    return $count;
}

my $total = 0;
$total += count_files("tree") for 1 .. 10;
print "$total\n";
