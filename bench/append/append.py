# Appends ten characters at a time to a text until it holds as many characters as the first
# argument says (a multiple of ten). Inside a function: CPython grows a text in place only
# when it is a local variable; at module level every += copies the whole text.
import sys


def build(size):
    t = ""
    for n in range(size // 10):
        t += "0123456789"
    return len(t)


print(build(int(sys.argv[1])))
