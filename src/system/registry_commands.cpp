// REGISTRY WRITE | DELETE and the function REGREAD.
#include <algorithm>

#include "base/conversions.h"
#include "interp/interpreter.h"
#include "interp/registry_roots.h"
#include "system/system_commands.h"
#include "system/system_words.h"

namespace corvane {
namespace {

constexpr std::string_view kWrite = "REGISTRY WRITE";

// Puts the lowest byte first whatever the byte order of the machine, as ValueText expects when it
// reads a number back. 258 (0x0102) becomes the bytes 02 01 00 00. The unsigned copy gives
// negative numbers a plain bit pattern to shift: -1 becomes four FF bytes.
std::string NumberBytes(std::int32_t number) {
    const auto bits = static_cast<std::uint32_t>(number);
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

// Bytes for a binary value: the first argument always, then one per argument until an
// empty one; bytes beyond the buffer size are read and dropped.
std::string BinaryBytes(Interpreter& in, const std::string& first) {
    // A negative size counts as no room; cast as it is, it would turn into a huge limit.
    const auto room = static_cast<std::size_t>(std::max(in.RegBufSize, 0));
    std::string bytes;
    auto take = [&](const std::string& argument) {
        // Keeps the low eight bits, so 300 is stored as 44 and -1 as 255.
        if (bytes.size() < room) bytes += static_cast<char>(ToInt(argument) & 0xFF);
    };
    take(first);
    for (std::string next = in.NextArg(); !next.empty(); next = in.NextArg())
        take(next);
    return bytes;
}

// The type of an existing value is kept; a new value is a string. The key is made, when it
// is missing, by the write of the value itself, so that both come about in one change.
void WriteValue(Interpreter& in, RegistryRoot root, const std::string& key) {
    Registry& registry = in.ports.registry;
    const std::string name = in.NextArg();
    const std::string data = in.NextArg();
    // The type is asked for before the data is interpreted, because it decides whether the data
    // argument is the whole value or just the first byte of a longer list.
    const auto type = registry.ValueType(root, key, name);
    in.NumberValid = type.has_value();
    RegistryValue value;
    // The test for a missing type comes first and guards the dereference; the branches below can
    // rely on a type being there.
    if (!type || *type == registry_type::kString) {
        // The closing zero is part of the stored data, so "abc" takes four bytes. ValueText cuts
        // it off again.
        value = {registry_type::kString, data + '\0'};
    } else if (*type == registry_type::kNumber) {
        const std::int32_t number = ToInt(data);
        // Checked before a value is built, so a text that is no number leaves the existing value
        // as it was.
        if (number == kInvalidNumber) {
            in.Fail(RunErrorCode::BadArgumentValue, kWrite, [&] {
                return Quoted(data) + " is no number for the 32-bit value " + Quoted(name);
            });
            return;
        }
        value = {registry_type::kNumber, NumberBytes(number)};
    } else if (*type == registry_type::kBinary) {
        value = {registry_type::kBinary, BinaryBytes(in, data)};
    } else {
        in.Fail(RunErrorCode::BadArgumentValue, kWrite, [&] {
            return "the value " + Quoted(name) + " is of a type that cannot be written";
        });
        return;
    }
    in.NumberValid = registry.WriteValue(root, key, name, value);
}

// Gives strings up to their first zero, numbers in decimal and other types as a comma-separated
// list of byte values: the bytes 01 00 FF become "1,0,255".
std::string ValueText(const RegistryValue& value) {
    switch (value.type) {
        case registry_type::kString:
            // Data without a zero is taken whole, since find then gives npos.
            return value.data.substr(0, value.data.find('\0'));
        case registry_type::kNumber: {
            std::uint32_t bits = 0;
            // Data shorter than four bytes is read with its missing high bytes as 0: 2C 01 gives
            // 300. The cast to unsigned char matters, as a byte such as FF could otherwise be
            // sign-extended and fill the higher bits with ones.
            for (std::size_t i = 0; i < 4 && i < value.data.size(); ++i)
                bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(value.data[i]))
                        << (8 * i);
            return IntToText(static_cast<std::int32_t>(bits));
        }
        default: {
            std::string text;
            for (const char byte : value.data) {
                if (!text.empty()) text += ',';
                text += std::to_string(static_cast<unsigned char>(byte));
            }
            return text;
        }
    }
}

void DeleteKey(Interpreter& in, RegistryRoot root, const std::string& key) {
    in.NumberValid = in.ports.registry.DeleteKey(root, key);
}

using RegistryOperation = void (*)(Interpreter&, RegistryRoot, const std::string& key);

constexpr auto kActions = kRegistryOperations.Bind<RegistryOperation>({
    {"WRITE", WriteValue},
    {"DELETE", DeleteKey},
});

}  // namespace

void CommandRegistry(Interpreter& in) {
    const std::string word = in.RequireArg();
    const int position = in.MatchKeyword(word, kRegistryOperations.packed);
    std::string rootWord = in.RequireArg();
    std::string key = in.RequireArg();
    if (in.Failed()) return;
    ApplyDefaultRoot(rootWord, key);
    const auto root = RegistryRootOf(rootWord);
    if (!root) {
        in.Fail(RunErrorCode::UnknownWord,
                [&] { return Quoted(rootWord) + " is no registry root"; });
        return;
    }
    const auto* operation = kActions.Find(position);
    if (operation == nullptr) return in.FailUnknownOperation("REGISTRY", word);
    operation->value(in, *root, key);
}

void FunctionRegread(Interpreter& in) {
    std::string rootWord = in.FuncArg();
    std::string key = in.FuncArg();
    const std::string name = in.FuncArg();
    in.CallResult() = in.FuncArg();
    ApplyDefaultRoot(rootWord, key);
    const auto root = RegistryRootOf(rootWord);
    if (!root) {
        in.Fail(RunErrorCode::BadArgumentValue,
                [&] { return Quoted(rootWord) + " is no registry root"; });
        return;
    }
    if (key.empty()) {
        in.Fail(RunErrorCode::EmptyFunctionArgument, "the key path is empty");
        return;
    }
    Registry& registry = in.ports.registry;
    if (!in.Succeeded(registry.KeyExists(*root, key))) return;
    const auto value =
        in.RegBufSize < 1
            ? std::nullopt
            : registry.ReadValue(*root, key, name, static_cast<std::size_t>(in.RegBufSize));
    in.NumberValid = value.has_value();
    if (!value) return;
    const bool converted = value->type == registry_type::kString ||
                           value->type == registry_type::kNumber ||
                           (value->type == registry_type::kBinary && !value->data.empty());
    if (converted) in.CallResult() = ValueText(*value);
}

}  // namespace corvane
