#include "keywords/word_catalogue.h"

#include <array>

#include "dialog/dialog_words.h"
#include "functions/function_words.h"
#include "interp/command_words.h"
#include "interp/registry_roots.h"
#include "lists/list_words.h"
#include "system/system_words.h"

namespace corvane {
namespace {

constexpr std::array kLists{
    kDialogOperations.List(),   kItemTypes.List(),           kWaitWords.List(),
    kWindowStyles.List(),       kPictureWords.List(),        kListOperations.List(),
    kFileOperations.List(),     kDirectoryOperations.List(), kIniFileOperations.List(),
    kRegistryOperations.List(), kRegistryRoots.List(),       kWindowOperations.List(),
    kDdeOperations.List(),      kClipboardOperations.List(), kRunOptions.List(),
    kPriorityWords.List(),      kExitWinOptions.List(),      kSystemInfoWords.List(),
};

}  // namespace

std::span<const WordList> WordLists() {
    return kLists;
}

std::span<const OperationArguments> OperationArgumentsOf(std::string_view command) {
    struct Owned {
        std::string_view owner;
        std::span<const OperationArguments> arguments;
    };
    static constexpr Owned kOwned[] = {
        {kDialogOperations.owner, kDialogOperationArguments},
        {kListOperations.owner, kListOperationArguments},
        {kFileOperations.owner, kFileOperationArguments},
        {kDirectoryOperations.owner, kDirectoryOperationArguments},
        {kIniFileOperations.owner, kIniFileOperationArguments},
        {kRegistryOperations.owner, kRegistryOperationArguments},
        {kWindowOperations.owner, kWindowOperationArguments},
        {kDdeOperations.owner, kDdeOperationArguments},
        {kRunOptions.owner, kRunOptionArguments},
    };
    for (const Owned& owned : kOwned) {
        if (owned.owner == command) return owned.arguments;
    }
    return {};
}

}  // namespace corvane
