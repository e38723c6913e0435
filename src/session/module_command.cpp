/*
 * Maps command words to TModuleCommand values and checks the parameter each command receives.
 * FindCommand depends on the enum values following the order of CommandWords. CommandArgs sorts
 * each command into a parameter kind and fills only the matching member of TCommandArgs; it
 * returns nothing when the parameter does not fit.
 */
#include "session/module_command.h"

#include "platform/ascii_case.h"

namespace tolvar {
namespace {

enum class TParamKind { None, Text, Lines, Stream };

// Commands not listed here, such as Calculate or EditParams, take no parameter.
TParamKind ParamKind(TModuleCommand command)
{
    switch (command) {
    case TModuleCommand::InitData:
    case TModuleCommand::ReadData:
    case TModuleCommand::SaveData:
    case TModuleCommand::Edit:
    case TModuleCommand::ExportData: return TParamKind::Text;
    case TModuleCommand::PushData:
    case TModuleCommand::PopData: return TParamKind::Stream;
    case TModuleCommand::CheckTopics: return TParamKind::Lines;
    default: return TParamKind::None;
    }
}

}  // namespace

std::optional<TModuleCommand> FindCommand(std::string_view text)
{
    // The index is cast straight to the enum, so the enum and CommandWords must keep the same
    // order; "pushdata" matches index 7, which is PushData.
    for (std::size_t code = 0; code < CommandWords.size(); ++code)
        if (SameTextAscii(text, CommandWords[code])) return static_cast<TModuleCommand>(code);
    return std::nullopt;
}

std::optional<TCommandArgs> CommandArgs(TModuleCommand command, const TCommandParam& param,
                                        int mode, int page)
{
    TCommandArgs args;
    args.Mode = mode;
    args.Page = page;
    switch (ParamKind(command)) {
    case TParamKind::None: return args;
    case TParamKind::Text:
        // For a text command, an empty variant yields args with an empty Text, not a refusal.
        if (std::holds_alternative<std::monostate>(param)) return args;
        if (const auto* text = std::get_if<std::string>(&param)) {
            args.Text = *text;
            return args;
        }
        return std::nullopt;
    case TParamKind::Lines:
        // A null list pointer is refused just like a parameter of another alternative.
        if (const auto* lines = std::get_if<std::vector<std::string>*>(&param); lines && *lines) {
            args.Lines = *lines;
            return args;
        }
        return std::nullopt;
    case TParamKind::Stream:
        if (const auto* stream = std::get_if<TMemoryStream*>(&param); stream && *stream) {
            args.Stream = *stream;
            return args;
        }
        return std::nullopt;
    }
    // Reached only for a ParamKind value outside the enum.
    return std::nullopt;
}

}  // namespace tolvar
