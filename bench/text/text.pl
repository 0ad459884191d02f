# Builds a text of 100,000 characters from 10,000 fields "item<n>;" (n = 10001 to 20000),
# then takes it apart again from the front with index and substr.
my $t = "";
for my $n (1 .. 10000) {
    $t .= "item" . (10000 + $n) . ";";
}
my $length = length $t;
my $sum = 0;
while (length $t) {
    my $p = index($t, ";");
    $sum += substr($t, 4, $p - 4);
    $t = substr($t, $p + 1);
}
print "$length $sum\n";
