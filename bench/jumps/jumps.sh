# Runs 300,000 turns of a loop; each turn calls a function that updates the shared sum.
# bash has no goto: the backward jump is the while loop, the jump out of it is break.
step() {
    s=$((s + 3))
}
i=0
s=0
while true; do
    step
    i=$((i + 1))
    [[ $i == 300000 ]] && break
done
echo "$i $s"
