# Counts from 0 to 1,000,000 at global level: one addition and one string comparison a turn.
set i 0
while 1 {
    set i [expr {$i + 1}]
    if {$i eq "1000000"} break
}
puts $i
