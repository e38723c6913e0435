// Every connection and timer of the windows runs its slot through the guard. This scan of the
// window sources finds the Qt calls that would bypass it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace {

struct TCall {
    int Line;
    std::string Text;  // from the function's name to its closing parenthesis, blanks collapsed
};

// Calls that make Qt run code later or on a signal; the guard's own helpers wrap them.
constexpr std::string_view kRawCalls[] = {"connect", "singleShot", "invokeMethod", "callOnTimeout"};

// The guard itself: the one place that calls them directly.
constexpr std::string_view kGuardFiles[] = {"src/module/guard.h", "src/module/guard.cpp"};

// Calls that go past the guard because nothing of ours can run in them, with the reason.
struct TAllowed {
    std::string_view File;
    std::string_view Call;
    std::string_view Reason;
};
constexpr TAllowed kAllowed[] = {
    {"src/shell/main_form.cpp", "connect(print, &QAction::triggered, FilePrint, &QAction::trigger)",
     "one action triggers another, whose own connection is guarded"},
};

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The name or number that ends just before `pos`: a literal's prefix, or the digits before a
// digit separator.
std::string_view RunBefore(std::string_view code, std::size_t pos)
{
    std::size_t start = pos;
    while (start > 0 && IsIdentifierChar(code[start - 1])) --start;
    return code.substr(start, pos - start);
}

// Where the literal that opens at `open` ends (one past it).
std::size_t LiteralEnd(std::string_view code, std::size_t open)
{
    constexpr std::string_view rawPrefixes[] = {"R", "u8R", "uR", "UR", "LR"};
    if (code[open] == '"' && std::ranges::find(rawPrefixes, RunBefore(code, open)) != std::end(rawPrefixes)) {
        const std::size_t paren = code.find('(', open);
        const std::string close = ")" + std::string(code.substr(open + 1, paren - open - 1)) + "\"";
        const std::size_t end = code.find(close, paren);
        return end == std::string_view::npos ? code.size() : end + close.size();
    }
    std::size_t end = open + 1;
    while (end < code.size() && code[end] != code[open] && code[end] != '\n')
        end += code[end] == '\\' ? 2 : 1;
    return std::min(end + 1, code.size());
}

// A quote after digits separates them (1'000); any other opens a literal.
bool IsDigitSeparator(std::string_view code, std::size_t pos)
{
    const std::string_view before = RunBefore(code, pos);
    return code[pos] == '\'' && !before.empty() && std::isdigit(static_cast<unsigned char>(before.front()));
}

// `code` with comments and the contents of string and character literals blanked out; line
// breaks stay where they were.
std::string CodeOnly(std::string_view code)
{
    std::string out(code);
    std::size_t i = 0;
    const auto blankUntil = [&](std::size_t end) {
        for (; i < std::min(end, out.size()); ++i)
            if (out[i] != '\n') out[i] = ' ';
    };
    while (i < out.size()) {
        const std::string_view rest = code.substr(i);
        if (rest.starts_with("//")) {
            blankUntil(code.find('\n', i));
        } else if (rest.starts_with("/*")) {
            const std::size_t end = code.find("*/", i + 2);
            blankUntil(end == std::string_view::npos ? code.size() : end + 2);
        } else if ((rest[0] == '"' || rest[0] == '\'') && !IsDigitSeparator(code, i)) {
            blankUntil(LiteralEnd(code, i));
        } else {
            ++i;
        }
    }
    return out;
}

// The calls of kRawCalls in `code`, in order.
std::vector<TCall> RawCalls(std::string_view source)
{
    const std::string code = CodeOnly(source);
    std::vector<TCall> calls;
    for (std::size_t i = 0; i < code.size();) {
        if (!IsIdentifierChar(code[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < code.size() && IsIdentifierChar(code[i])) ++i;
        const std::string_view name = std::string_view(code).substr(start, i - start);
        std::size_t open = i;
        while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
        if (open == code.size() || code[open] != '(' || std::ranges::find(kRawCalls, name) == std::end(kRawCalls))
            continue;
        std::size_t end = open;
        for (int depth = 0; end < code.size(); ++end) {
            if (code[end] == '(') ++depth;
            if (code[end] == ')' && --depth == 0) break;
        }
        std::string text;
        for (std::size_t k = start; k <= end && k < code.size(); ++k) {
            const bool blank = std::isspace(static_cast<unsigned char>(code[k]));
            if (!blank) text += code[k];
            else if (!text.empty() && text.back() != ' ' && text.back() != '(') text += ' ';
        }
        const int line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(start), '\n'));
        calls.push_back({line, text});
    }
    return calls;
}

}  // namespace

TEST(UnguardedCalls, ScanFindsConnectionsAndTimersOutsideCommentsAndLiterals)
{
    struct Case {
        const char* code;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"connect(a, &A::s, b, &B::f);", {1}},
        {"QObject::connect(a, &A::s, b, &B::f);", {1}},
        {"x();\nQTimer::singleShot(0, this, [this] { Go(); });", {2}},
        {"QMetaObject::invokeMethod(o, [] {}, Qt::QueuedConnection);", {1}},
        {"timer->callOnTimeout(this, &T::Tick);", {1}},
        {"connect (a,\n  b);", {1}},
        {"ConnectGuarded(a, &A::s, this, &T::f);\nSingleShotGuarded(0, e, [e] { e->selectAll(); });", {}},
        {"action->disconnect();\nmyconnect(a);", {}},
        {"// connect(a, b);\n/* singleShot(0, x,\n y); */", {}},
        {"Text(\"connect(a, b)\"); const char c = ')'; Raw(R\"x(singleShot(0)\")x\");", {}},
        {"int n = 1'000; Text(u8\"connect(\");\nconnect(a, b);", {2}},
        {"bool connected = true; auto connect = 1;", {}},
    };
    for (const Case& c : cases) {
        std::vector<int> lines;
        for (const TCall& call : RawCalls(c.code)) lines.push_back(call.Line);
        EXPECT_EQ(lines, c.lines) << c.code;
    }
    const std::vector<TCall> multiLine = RawCalls("\n  connect(print,   &QAction::triggered,\n\tFilePrint, // the one\n  &QAction::trigger);");
    ASSERT_EQ(multiLine.size(), 1u);
    EXPECT_EQ(multiLine[0].Line, 2);
    EXPECT_EQ(multiLine[0].Text, "connect(print, &QAction::triggered, FilePrint, &QAction::trigger)");
}

TEST(UnguardedCalls, WindowsConnectAndTimeOnlyThroughTheGuard)
{
    std::vector<bool> allowedSeen(std::size(kAllowed), false);
    for (const char* folder : {"module", "shell"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TOLVAR_SOURCES) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string file = "src/" + std::string(folder) + "/" + entry.path().filename().string();
            if (std::ranges::find(kGuardFiles, file) != std::end(kGuardFiles)) continue;
            const auto source = tolvar::ReadFileBytes(entry.path().string());
            ASSERT_TRUE(source) << file;
            for (const TCall& call : RawCalls(*source)) {
                const auto allowed = std::ranges::find_if(kAllowed, [&](const TAllowed& a) {
                    return a.File == file && a.Call == call.Text;
                });
                if (allowed != std::end(kAllowed)) {
                    allowedSeen[static_cast<std::size_t>(allowed - std::begin(kAllowed))] = true;
                    continue;
                }
                ADD_FAILURE() << file << ":" << call.Line << ": " << call.Text
                              << " bypasses the guard (module/guard.h: ConnectGuarded, SingleShotGuarded)";
            }
        }
    }
    for (std::size_t i = 0; i < std::size(kAllowed); ++i)
        EXPECT_TRUE(allowedSeen[i]) << "allowed call no longer found: " << kAllowed[i].File << ": "
                                    << kAllowed[i].Call;
}
