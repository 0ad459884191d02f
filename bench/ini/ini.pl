# The same work with a straightforward profile reader and writer: a read scans the file's
# lines for the section and the key; a write reads the lines, replaces the key's line or
# adds one at the end of its section (or the section at the end), and writes the file anew
# through a temporary file that is flushed to the disk and renamed over it, as Corvane does.
use strict;
use warnings;
use IO::Handle;

my $file = "bench.ini";
unlink $file;

sub read_value {
    my ($section, $key) = @_;
    open(my $in, "<", $file) or return undef;
    my $inside = 0;
    while (my $line = <$in>) {
        $line =~ s/\s+$//;
        if ($line =~ /^\[(.*)\]$/) {
            last if $inside;
            $inside = lc($1) eq lc($section);
        } elsif ($inside && $line =~ /^([^=]*?)\s*=\s*(.*)$/ && lc($1) eq lc($key)) {
            close $in;
            return $2;
        }
    }
    close $in;
    return undef;
}

sub write_value {
    my ($section, $key, $value) = @_;
    my @lines;
    if (open(my $in, "<", $file)) {
        @lines = <$in>;
        close $in;
    }
    s/\s+$// for @lines;
    my ($inside, $done, $end) = (0, 0, -1);
    for my $i (0 .. $#lines) {
        if ($lines[$i] =~ /^\[(.*)\]$/) {
            last if $inside;
            $inside = lc($1) eq lc($section);
        } elsif ($inside) {
            $end = $i;
            if ($lines[$i] =~ /^([^=]*?)\s*=/ && lc($1) eq lc($key)) {
                $lines[$i] = "$key=$value";
                $done = 1;
                last;
            }
        }
        $end = $i if $inside && $end < 0;
    }
    if (!$done) {
        if ($end >= 0) {
            splice(@lines, $end + 1, 0, "$key=$value");
        } else {
            push @lines, "[$section]", "$key=$value";
        }
    }
    open(my $out, ">", "$file.tmp") or die;
    print $out map { "$_\r\n" } @lines;
    $out->flush;
    $out->sync;
    close $out;
    rename("$file.tmp", $file) or die;
}

my $size = $ARGV[0];
write_value("Settings", "Key$_", "Value$_") for 1 .. $size;
my $count = 0;
for my $n (1 .. $size) {
    my $value = read_value("Settings", "Key$n");
    $count++ if defined $value && $value eq "Value$n";
}
print "$count\n";
