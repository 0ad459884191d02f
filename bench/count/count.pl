# Counts from 0 to 1,000,000: one addition and one string comparison a turn (eq makes Perl
# write the new number's text every turn).
my $i = 0;
while (1) {
    $i = $i + 1;
    last if $i eq "1000000";
}
print "$i\n";
