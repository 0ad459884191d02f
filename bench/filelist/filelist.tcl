# The same work with glob: the files and the directories of each directory, the directories
# entered in turn, ten times over.
proc count_files {dir} {
    set count [llength [glob -nocomplain -directory $dir -types f *]]
    foreach sub [glob -nocomplain -directory $dir -types d *] {
        incr count [count_files $sub]
    }
    return $count
}
proc run {} {
    set total 0
    for {set pass 0} {$pass < 10} {incr pass} { incr total [count_files tree] }
    return $total
}
puts [run]
