# Starts the program true 200 times and waits for each; exec looks it up on PATH.
proc main {} {
    set i 0
    while 1 {
        exec true
        set i [expr {$i + 1}]
        if {$i eq "200"} break
    }
    puts $i
}
main
