# The same work with Tcl's SQLite binding: a table of keys and one of values, a write in a
# transaction of its own that is on the disk when it returns (synchronous=FULL, the
# rollback journal), the statements prepared once by the binding's cache.
package require sqlite3
file delete -force bench.db
sqlite3 db bench.db
db eval {
    PRAGMA synchronous=FULL;
    CREATE TABLE keys (id INTEGER PRIMARY KEY, parent INTEGER, name TEXT COLLATE NOCASE,
                       UNIQUE (parent, name));
    CREATE TABLE vals (key INTEGER, name TEXT COLLATE NOCASE, data BLOB,
                       PRIMARY KEY (key, name));
}
proc write_value {path name value} {
    db transaction immediate {
        set id 0
        foreach part [split $path \\] {
            db eval {INSERT OR IGNORE INTO keys (parent, name) VALUES ($id, $part)}
            set id [db onecolumn {SELECT id FROM keys WHERE parent = $id AND name = $part}]
        }
        db eval {INSERT OR REPLACE INTO vals VALUES ($id, $name, $value)}
    }
}
proc read_value {path name} {
    set id 0
    foreach part [split $path \\] {
        set id [db onecolumn {SELECT id FROM keys WHERE parent = $id AND name = $part}]
        if {$id eq ""} { return "" }
    }
    return [db onecolumn {SELECT data FROM vals WHERE key = $id AND name = $name}]
}
proc run {size} {
    set path {Software\CorvaneBench\Values}
    for {set n 1} {$n <= $size} {incr n} { write_value $path Name$n Value$n }
    set count 0
    for {set n 1} {$n <= $size} {incr n} {
        if {[read_value $path Name$n] eq "Value$n"} { incr count }
    }
    return $count
}
puts [run [lindex $argv 0]]
db close
