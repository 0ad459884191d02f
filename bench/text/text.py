# Builds a text of 100,000 characters from 10,000 fields "item<n>;" (n = 10001 to 20000),
# then takes it apart again from the front with find and slices.
t = ""
for n in range(1, 10001):
    t += "item" + str(10000 + n) + ";"
length = len(t)
total = 0
while t:
    p = t.find(";")
    total += int(t[4:p])
    t = t[p + 1 :]
print(length, total)
