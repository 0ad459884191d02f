# Builds a text of 100,000 characters from 10,000 fields "item<n>;" (n = 10001 to 20000),
# then takes it apart again from the front with parameter expansions.
t=
for ((n = 1; n <= 10000; n++)); do
    t+="item$((10000 + n));"
done
length=${#t}
sum=0
while [[ -n $t ]]; do
    field=${t%%;*}
    sum=$((sum + ${field:4}))
    t=${t:${#field}+1}
done
echo "$length $sum"
