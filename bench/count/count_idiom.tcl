# Counts from 0 to 1,000,000 as Tcl's users write it: incr and a numeric comparison, inside
# a proc, so that the loop is compiled to bytecode on integers.
proc count {} {
    set i 0
    while {$i < 1000000} { incr i }
    return $i
}
puts [count]
