# Adds 100,000 keys "key<k>" in a scrambled order (k steps by 7919 modulo 100,000) to a
# case-insensitive sorted set, searches it ten times from the top for the last key, saves
# it to a file with CR LF line ends and loads the file into a second sorted set.
def sorted_unique(texts):
    kept = {}
    for text in texts:
        kept.setdefault(text.upper(), text)
    return [kept[key] for key in sorted(kept)]

k = 0
added = []
for n in range(100000):
    k += 7919
    if k > 99999:
        k -= 100000
    added.append("key" + str(k))
items = sorted_unique(added)
found = -1
for _ in range(10):
    found = next(i for i, item in enumerate(items) if "KEY99999" in item.upper())
with open("lists.txt", "w", newline="") as out:
    out.write("".join(item + "\r\n" for item in items))
with open("lists.txt", newline="") as source:
    loaded = sorted_unique(source.read().splitlines())
print(len(loaded), found, loaded[0])
