#pragma once
// LIST operations that gather names from outside the script: directory entries, dropped
// files and registry names.

namespace corvane {

class Interpreter;
struct ListTarget;

void FileList(Interpreter& in, ListTarget& target);
void DropFiles(Interpreter& in, ListTarget& target);
void RegistryKeys(Interpreter& in, ListTarget& target);
void RegistryValues(Interpreter& in, ListTarget& target);

}  // namespace corvane
