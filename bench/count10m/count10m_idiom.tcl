# Counts from 0 to 10,000,000 as Tcl's users write it: incr and a numeric comparison in a
# proc.
proc count {} {
    set i 0
    while {$i < 10000000} { incr i }
    return $i
}
puts [count]
