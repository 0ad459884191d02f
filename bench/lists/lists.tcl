# Adds 100,000 keys "key<k>" in a scrambled order (k steps by 7919 modulo 100,000) to a
# case-insensitive sorted list, searches it ten times from the top for the last key, saves
# it to a file with CR LF line ends and loads the file into a second sorted list.
proc main {} {
    set k 0
    set added {}
    for {set n 0} {$n < 100000} {incr n} {
        incr k 7919
        if {$k > 99999} { incr k -100000 }
        lappend added "key$k"
    }
    set items [lsort -nocase -unique $added]
    set found -1
    for {set r 0} {$r < 10} {incr r} {
        set i 0
        foreach item $items {
            if {[string first KEY99999 [string toupper $item]] >= 0} { set found $i; break }
            incr i
        }
    }
    set out [open lists.txt w]
    fconfigure $out -translation binary
    foreach item $items { puts -nonewline $out "$item\r\n" }
    close $out
    set in [open lists.txt r]
    set loaded [lsort -nocase -unique [split [string map {"\r\n" "\n"} [read $in]] "\n"]]
    close $in
    # the text ends with a line end: its empty last piece sorts first
    set loaded [lrange $loaded 1 end]
    puts "[llength $loaded] $found [lindex $loaded 0]"
}
main
