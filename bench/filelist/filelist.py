# The same work with os.scandir: each directory read once, its entries that do not begin
# with "." sorted into files and directories, the directories entered in turn.
import os


def count_files(directory):
    count = 0
    with os.scandir(directory) as entries:
        for entry in entries:
            if entry.name.startswith("."):
                continue
            if entry.is_dir():
                count += count_files(entry.path)
            elif entry.is_file():
                count += 1
    return count


print(sum(count_files("tree") for _ in range(10)))
