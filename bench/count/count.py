# Counts from 0 to 1,000,000: one addition and one comparison of the number's text a turn.
i = 0
while True:
    i = i + 1
    if str(i) == "1000000":
        break
print(i)
