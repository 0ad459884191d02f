# Counts from 0 to 1,000,000 as Perl's users write it: a postfix loop of ++ and <.
my $i = 0;
$i++ while $i < 1000000;
print "$i\n";
