# Runs 300,000 turns of a loop; each turn calls a function that updates the shared sum.
# Python has no goto: the backward jump is the while loop, the jump out of it is break.
def step():
    global s
    s = s + 3


i = 0
s = 0
while True:
    step()
    i = i + 1
    if str(i) == "300000":
        break
print(i, s)
