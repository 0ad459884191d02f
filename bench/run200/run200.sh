# Starts the program true 200 times and waits for each. "true" alone is a bash builtin, so
# the program is looked up on PATH once, as Corvane's RUN looks it up every time.
program=$(type -P true)
i=0
while true; do
    "$program"
    i=$((i + 1))
    [[ $i == 200 ]] && break
done
echo "$i"
