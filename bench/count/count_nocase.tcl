# Counts from 0 to 1,000,000 inside a proc, comparing without case as @EQUAL does:
# `string equal -nocase`, which Tcl runs as a command call instead of compiling it inline.
proc count {} {
    set i 0
    while 1 {
        set i [expr {$i + 1}]
        if {[string equal -nocase $i "1000000"]} break
    }
    return $i
}
puts [count]
