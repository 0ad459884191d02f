# Counts from 0 to 1,000,000: one arithmetic expansion and one string comparison a turn.
i=0
while true; do
    i=$((i + 1))
    [[ $i == 1000000 ]] && break
done
echo "$i"
