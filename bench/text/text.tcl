# Builds a text of 100,000 characters from 10,000 fields "item<n>;" (n = 10001 to 20000),
# then takes it apart again from the front with string first and string range.
proc text {} {
    set t ""
    for {set n 1} {$n <= 10000} {incr n} {
        append t item[expr {10000 + $n}]\;
    }
    set length [string length $t]
    set sum 0
    while {[string length $t] > 0} {
        set p [string first ";" $t]
        set sum [expr {$sum + [string range $t 4 [expr {$p - 1}]]}]
        set t [string range $t [expr {$p + 1}] end]
    }
    return "$length $sum"
}
puts [text]
