# Runs 300,000 turns of a loop; each turn calls a subroutine that updates the caller's sum.
# Tcl has no goto: the backward jump is the while loop, the jump out of it is break.
proc step {} {
    upvar 1 s s
    set s [expr {$s + 3}]
}
proc jumps {} {
    set i 0
    set s 0
    while 1 {
        step
        set i [expr {$i + 1}]
        if {$i eq "300000"} break
    }
    return "$i $s"
}
puts [jumps]
