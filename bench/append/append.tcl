# Appends ten characters at a time to a text until it holds as many characters as the first
# argument says (a multiple of ten), inside a proc.
proc build {size} {
    set t ""
    set turns [expr {$size / 10}]
    for {set n 0} {$n < $turns} {incr n} {
        append t 0123456789
    }
    return [string length $t]
}
puts [build [lindex $argv 0]]
