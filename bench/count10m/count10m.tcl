# Counts from 0 to 10,000,000 inside a proc: one addition and one string comparison a turn.
proc count {} {
    set i 0
    while 1 {
        set i [expr {$i + 1}]
        if {$i eq "10000000"} break
    }
    return $i
}
puts [count]
