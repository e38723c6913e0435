#pragma once
// The string commands through which the shell drives a calculation module, and the kinds
// of parameter each one takes. Window-free.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/byte_stream.h"

namespace tolvar {

// The code of a command is its position in CommandWords.
enum class TModuleCommand {
    InitData, ReadData, SaveData, EditParams, SetToData, Calculate, Edit, PushData, PopData,
    CheckTopics, EditBeluefter, ExportData, EditVerdichter
};

inline constexpr std::array<std::string_view, 13> CommandWords = {
    "INITDATA", "READDATA", "SAVEDATA", "EDITPARAMS", "SETTODATA", "CALCULATE", "EDIT",
    "PUSHDATA", "POPDATA", "CHECKTOPICS", "EDITBELUEFTER", "EXPORTDATA", "EDITVERDICHTER"};

// Matches the whole text without regard to ASCII case.
std::optional<TModuleCommand> FindCommand(std::string_view text);

// Nothing, a text (file or field name), a string list (topic codes in, message lines out)
// or a byte stream (record in or out).
using TCommandParam =
    std::variant<std::monostate, std::string, std::vector<std::string>*, TMemoryStream*>;

// A command's parameter once its kind is checked; only the member of its kind is set.
struct TCommandArgs {
    std::string Text;
    std::vector<std::string>* Lines = nullptr;
    TMemoryStream* Stream = nullptr;
    int Mode = 0;
    int Page = 0;
};

// Nothing when the parameter is not of the command's kind. A missing text reads as an empty
// one; commands without a parameter ignore whatever is passed.
std::optional<TCommandArgs> CommandArgs(TModuleCommand command, const TCommandParam& param,
                                        int mode, int page);

}  // namespace tolvar
