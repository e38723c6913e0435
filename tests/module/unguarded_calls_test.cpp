// Every connection and timer of the windows runs its slot through the guard, and every event
// handler runs our code through it. This scan of the window sources finds what would bypass it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_bytes.h"
#include "platform/file_io.h"

namespace {

struct TCall {
    int Line;
    std::string Text;  // from the function's name to its closing parenthesis, blanks collapsed
};

// Calls that make Qt run code later or on a signal; the guard's own helpers wrap them. A timer
// of QObject runs timerEvent: a QTimer connected through the guard does the same.
constexpr std::string_view kRawCalls[] = {"connect", "singleShot", "invokeMethod", "callOnTimeout", "startTimer"};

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

// Names that are no call where a name and a bracket follow them.
constexpr std::string_view kKeywords[] = {
    "if", "for", "while", "switch", "catch", "return", "sizeof", "alignof", "decltype", "noexcept",
    "new", "delete", "throw", "else", "case", "do", "try", "const", "static", "constexpr",
    "namespace", "struct", "class", "enum", "union", "using", "typename", "template", "operator",
    "goto", "co_return", "co_yield", "co_await", "static_assert", "requires", "volatile", "mutable",
    "inline", "explicit", "virtual"};

bool IsKeyword(std::string_view name) { return std::ranges::find(kKeywords, name) != std::end(kKeywords); }

std::size_t SkipBlanks(std::string_view code, std::size_t pos)
{
    while (pos < code.size() && std::isspace(static_cast<unsigned char>(code[pos]))) ++pos;
    return pos;
}

std::size_t IdentifierEnd(std::string_view code, std::size_t pos)
{
    while (pos < code.size() && IsIdentifierChar(code[pos])) ++pos;
    return pos;
}

// Where the bracket that opens at `open` closes (or the end of the code).
std::size_t ClosingBracket(std::string_view code, std::size_t open)
{
    int depth = 0;
    for (std::size_t k = open; k < code.size(); ++k) {
        if (code[k] == '(' || code[k] == '[' || code[k] == '{') ++depth;
        if ((code[k] == ')' || code[k] == ']' || code[k] == '}') && --depth == 0) return k;
    }
    return code.size();
}

// One past the template argument list that opens at `open`, or npos where `<` compares.
std::size_t TemplateArgumentsEnd(std::string_view code, std::size_t open)
{
    int angles = 0;
    int brackets = 0;
    for (std::size_t k = open; k < code.size(); ++k) {
        const char c = code[k];
        if (c == ';' || c == '{' || c == '}') return std::string_view::npos;
        if (c == '(' || c == '[') ++brackets;
        if ((c == ')' || c == ']') && --brackets < 0) return std::string_view::npos;
        if (c == '<' && brackets == 0) ++angles;
        if (c == '>' && brackets == 0 && code[k - 1] != '-' && --angles == 0) return k + 1;
    }
    return std::string_view::npos;
}

// The name that ends before the bracket at `open`, blanks between.
std::string_view NameBefore(std::string_view code, std::size_t open)
{
    while (open > 0 && std::isspace(static_cast<unsigned char>(code[open - 1]))) --open;
    return RunBefore(code, open);
}

// A name called or constructed: `name(...)`, `name<...>(...)`, `Type variable(...)`, `Type{...}`.
struct TCallSite {
    std::string_view Name;
    std::string_view TemplateArguments;
    std::string_view Object;     // the name before "." or "->", if any
    std::string_view Qualifier;  // the name before "::", if any
    std::size_t Start, Open, Close;
    int Arguments;
};

std::string_view ObjectBefore(std::string_view code, std::size_t start)
{
    std::size_t k = start;
    while (k > 0 && std::isspace(static_cast<unsigned char>(code[k - 1]))) --k;
    if (k >= 1 && code[k - 1] == '.') k -= 1;
    else if (k >= 2 && code.substr(k - 2, 2) == "->") k -= 2;
    else return {};
    while (k > 0 && std::isspace(static_cast<unsigned char>(code[k - 1]))) --k;
    return RunBefore(code, k);
}

int ArgumentCount(std::string_view code, std::size_t open, std::size_t close)
{
    if (SkipBlanks(code, open + 1) >= close) return 0;
    int commas = 0;
    int depth = 0;
    for (std::size_t k = open + 1; k < close; ++k) {
        if (code[k] == '(' || code[k] == '[' || code[k] == '{') ++depth;
        if (code[k] == ')' || code[k] == ']' || code[k] == '}') --depth;
        if (code[k] == ',' && depth == 0) ++commas;
    }
    return commas + 1;
}

// Every call site of `code` (comments and literals already blanked), in order.
std::vector<TCallSite> CallSites(std::string_view code)
{
    std::vector<TCallSite> sites;
    for (std::size_t i = 0; i < code.size();) {
        if (!IsIdentifierChar(code[i]) || std::isdigit(static_cast<unsigned char>(code[i]))) {
            i = std::isdigit(static_cast<unsigned char>(code[i])) ? IdentifierEnd(code, i) : i + 1;
            continue;
        }
        const std::size_t start = i;
        i = IdentifierEnd(code, i);
        const std::string_view qualifier =
            start >= 2 && code.substr(start - 2, 2) == "::" ? RunBefore(code, start - 2) : std::string_view();
        TCallSite site{code.substr(start, i - start), {}, ObjectBefore(code, start), qualifier, start, 0, 0, 0};
        std::size_t open = SkipBlanks(code, i);
        if (open < code.size() && code[open] == '<') {
            const std::size_t end = TemplateArgumentsEnd(code, open);
            if (end == std::string_view::npos) continue;
            site.TemplateArguments = code.substr(open + 1, end - open - 2);
            open = SkipBlanks(code, end);
        }
        if (open < code.size() && IsIdentifierChar(code[open]) && !IsKeyword(site.Name)) {
            // A variable of the type: its constructor is what runs.
            const std::size_t variableEnd = IdentifierEnd(code, open);
            const std::size_t after = SkipBlanks(code, variableEnd);
            if (after < code.size() && (code[after] == '(' || code[after] == '{')) {
                open = after;
                i = variableEnd;
            }
        }
        if (open >= code.size() || (code[open] != '(' && code[open] != '{')) continue;
        site.Open = open;
        site.Close = ClosingBracket(code, open);
        site.Arguments = ArgumentCount(code, open, site.Close);
        sites.push_back(site);
    }
    return sites;
}

int LineAt(std::string_view code, std::size_t pos)
{
    return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// The text from a call's name to its closing bracket, blanks collapsed.
std::string CallText(std::string_view code, std::size_t start, std::size_t close)
{
    std::string text;
    for (std::size_t k = start; k <= close && k < code.size(); ++k) {
        const bool blank = std::isspace(static_cast<unsigned char>(code[k]));
        if (!blank) text += code[k];
        else if (!text.empty() && text.back() != ' ' && text.back() != '(') text += ' ';
    }
    return text;
}

// Calls that make Qt run code later, on a timer or on a signal: kRawCalls, an action added
// with its slot, a shortcut made with its slot.
bool RunsCodeLater(const TCallSite& site)
{
    if (std::ranges::find(kRawCalls, site.Name) != std::end(kRawCalls)) return true;
    if (site.Name == "addAction") return site.Arguments >= 2;
    const bool shortcut = site.Name == "QShortcut" ||
                          ((site.Name == "make_unique" || site.Name == "make_shared") &&
                           site.TemplateArguments == "QShortcut");
    return shortcut && site.Arguments >= 3;
}

// The calls of `source` that make Qt run code later past the guard, in order.
std::vector<TCall> RawCalls(std::string_view source)
{
    const std::string code = CodeOnly(source);
    std::vector<TCall> calls;
    for (const TCallSite& site : CallSites(code))
        if (RunsCodeLater(site)) calls.push_back({LineAt(code, site.Start), CallText(code, site.Start, site.Close)});
    return calls;
}

bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)); }

// Our functions are named with a capital, Qt's without. The names of ours that begin with a
// small letter (handlers named as designed: "btnOKClick") are those that `sources` define and
// do not declare as overrides.
std::vector<std::string> OwnSmallNames(const std::vector<std::string>& sources)
{
    std::vector<std::string> defined, overrides;
    for (const std::string& source : sources) {
        const std::string code = CodeOnly(source);
        for (std::size_t k = code.find("::"); k != std::string::npos; k = code.find("::", k + 2)) {
            const std::size_t end = IdentifierEnd(code, k + 2);
            const std::string_view name = std::string_view(code).substr(k + 2, end - k - 2);
            const std::string_view owner = RunBefore(code, k);
            if (!name.empty() && IsLower(name[0]) && !owner.empty() && owner[0] == 'T' &&
                SkipBlanks(code, end) < code.size() && code[SkipBlanks(code, end)] == '(')
                defined.emplace_back(name);
        }
        for (std::size_t open = code.find('('); open != std::string::npos; open = code.find('(', open + 1)) {
            std::size_t after = SkipBlanks(code, ClosingBracket(code, open) + 1);
            if (std::string_view(code).substr(after).starts_with("const")) after = SkipBlanks(code, after + 5);
            if (std::string_view(code).substr(after).starts_with("override"))
                overrides.emplace_back(NameBefore(code, open));
        }
    }
    std::erase_if(defined, [&](const std::string& name) { return std::ranges::find(overrides, name) != overrides.end(); });
    return defined;
}

// Qt's classes and macros: "QString", "Q_EMIT".
bool IsQtName(std::string_view name)
{
    return name.size() > 1 && name[0] == 'Q' && (std::isupper(static_cast<unsigned char>(name[1])) || name[1] == '_');
}

bool IsOurs(const TCallSite& site, const std::vector<std::string>& ownSmallNames)
{
    if (IsQtName(site.Qualifier)) return false;
    if (std::isupper(static_cast<unsigned char>(site.Name[0]))) return !IsQtName(site.Name);
    return std::ranges::find(ownSmallNames, site.Name) != ownSmallNames.end();
}

// The guard's helpers and a deferred guard's Run: what is inside their brackets is guarded.
bool IsGuard(const TCallSite& site)
{
    constexpr std::string_view guards[] = {"RunGuarded", "SingleShotGuarded", "ConnectGuarded", "Guarded"};
    if (std::ranges::find(guards, site.Name) != std::end(guards)) return true;
    return site.Name == "Run" && site.Object.find("Guard") != std::string_view::npos;
}

// The event handlers that `code` defines: Qt's functions that take an event (`eventFilter`,
// `event`, `timerEvent`, `keyPressEvent`, ...), each with its body.
struct THandler {
    std::string_view Name;
    std::size_t BodyOpen, BodyClose;
};

std::vector<THandler> EventHandlers(std::string_view code)
{
    std::vector<THandler> handlers;
    for (std::size_t open = code.find('('); open != std::string_view::npos; open = code.find('(', open + 1)) {
        const std::string_view name = NameBefore(code, open);
        if (name.empty() || !IsLower(name[0]) || IsKeyword(name)) continue;
        const std::size_t close = ClosingBracket(code, open);
        static const std::regex takesEvent(R"(\bQ\w*Event\s*\*)");
        const std::string parameters(code.substr(open, close - open));
        if (!std::regex_search(parameters, takesEvent)) continue;
        std::size_t body = SkipBlanks(code, close + 1);
        for (const std::string_view word : {"const", "override", "final"})
            if (code.substr(body).starts_with(word)) body = SkipBlanks(code, body + word.size());
        if (body < code.size() && code[body] == '{') handlers.push_back({name, body, ClosingBracket(code, body)});
    }
    return handlers;
}

// Calls of ours in the event handlers of `source` that run outside the guard.
std::vector<TCall> UnguardedInHandlers(std::string_view source, const std::vector<std::string>& ownSmallNames)
{
    const std::string code = CodeOnly(source);
    const std::vector<TCallSite> sites = CallSites(code);
    std::vector<TCall> calls;
    for (const THandler& handler : EventHandlers(code)) {
        std::vector<std::pair<std::size_t, std::size_t>> guarded;
        for (const TCallSite& site : sites) {
            if (site.Start < handler.BodyOpen || site.Start > handler.BodyClose) continue;
            const bool inGuard = std::ranges::any_of(guarded, [&](const auto& range) {
                return site.Start > range.first && site.Start < range.second;
            });
            if (inGuard) continue;
            if (IsGuard(site)) guarded.emplace_back(site.Open, site.Close);
            else if (IsOurs(site, ownSmallNames))
                calls.push_back({LineAt(code, site.Start),
                                 std::string(handler.Name) + ": " + CallText(code, site.Start, site.Close)});
        }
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
        {"QObject::connect<void (A::*)(int)>(a, &A::s, this, [](int) {});", {1}},
        {"connect< decltype(&A::s), void (T::*)() >\n (a, &A::s, this, &T::f);", {1}},
        {"menu->addAction(tr(\"x\"), this, [this] { Go(); });\nmenu.addAction(\"y\", [] {});", {1, 2}},
        {"bar->addAction(icon, Text(t::Open), this, &T::Open, QKeySequence::Open);", {1}},
        {"new QShortcut(QKeySequence::Find, this, [this] { Find(); });", {1}},
        {"QShortcut key(QKeySequence::Find, this, &T::Find);\nQShortcut k2{seq, this, [] {}};", {1, 2}},
        {"auto k = std::make_unique<QShortcut>(seq, this, &T::Find);", {1}},
        {"FTimer = startTimer(100);", {1}},
        {"ConnectGuarded(a, &A::s, this, &T::f);\nSingleShotGuarded(0, e, [e] { e->selectAll(); });", {}},
        {"ConnectGuarded(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &T::f);", {}},
        {"menu->addAction(open);\nbar->addAction(Text(t::Open));\nmenu->addAction(tr(\"a, b\"));", {}},
        {"if (a < b && c > d) Go(a, b);\nstd::vector<QShortcut*> keys;", {}},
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

// An exception that leaves an event handler ends the program like one that leaves a slot.
TEST(UnguardedCalls, ScanFindsCodeOfOursInEventHandlersOutsideTheGuard)
{
    struct Case {
        const char* code;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"void T::timerEvent(QTimerEvent*)\n{\n    Tick();\n}", {3}},
        {"bool T::eventFilter(QObject* o, QEvent* e)\n{\n    if (e->type() == QEvent::FocusIn) FollowLink(o);\n"
         "    return QWidget::eventFilter(o, e);\n}",
         {3}},
        {"class T : public QWidget {\n    void keyPressEvent(QKeyEvent* event) override { HandleKey(event); }\n};", {2}},
        {"bool T::event(QEvent* e)\n{\n    if (e->type() == QEvent::User) {\n        Refresh();\n        return true;\n    }\n"
         "    return QWidget::event(e);\n}",
         {4}},
        {"void T::btnGoClick() {}\nvoid T::mouseReleaseEvent(QMouseEvent* e) { btnGoClick(); }", {2}},
        {"void T::showEvent(QShowEvent* e)\n{\n    TJournalRun run(this);\n}", {3}},
        {"void T::closeEvent(QCloseEvent* e) const\n{\n    if (!Ready()) throw EUserError(\"x\");\n}", {3, 3}},
        {"void T::dropEvent(QDropEvent* e)\n{\n    auto go = [&] { Open(e); };\n    RunGuarded(this, go);\n}", {3}},
        {"void T::showEvent(QShowEvent* e) { if (auto m = FCatalogue.TakeReadMessage()) ReportError(this, Wrap(*m)); }",
         {1, 1, 1}},
        // Through the guard, or nothing of ours at all.
        {"void T::keyPressEvent(QKeyEvent* e) { RunGuarded(this, [&] { HandleKey(e); }); }", {}},
        {"void T::paintEvent(QPaintEvent*) { FGuard.Run(this, [this] { QPainter p(this); Draw(p); }); }", {}},
        {"void showEvent(QShowEvent* e) override;\nvoid T::showEvent(QShowEvent* e)\n{\n    QDialog::showEvent(e);\n"
         "    if (x) SingleShotGuarded(0, this, [this] { Go(); });\n}",
         {}},
        {"void T::dragEnterEvent(QDragEnterEvent* e) { if (e->mimeData()->hasUrls()) e->acceptProposedAction(); }", {}},
        {"bool T::eventFilter(QObject* o, QEvent* e)\n{\n    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {\n"
         "        RunGuarded(this, [&] { Open(QString(\"x\")); });\n        return true;\n    }\n"
         "    return QWidget::eventFilter(o, e);\n}",
         {}},
        {"void T::HandleKey(QKeyEvent* e) { PasteNumber(); }\nvoid T::Go() { Refresh(); }", {}},
        {"void T::keyPressEvent(QKeyEvent* e)\n{\n    // Refresh();\n    Text(\"Go()\");\n}", {4}},
    };
    for (const Case& c : cases) {
        std::vector<int> lines;
        for (const TCall& call : UnguardedInHandlers(c.code, OwnSmallNames({c.code}))) lines.push_back(call.Line);
        EXPECT_EQ(lines, c.lines) << c.code;
    }
}

TEST(UnguardedCalls, WindowsConnectAndTimeOnlyThroughTheGuard)
{
    struct TSource {
        std::string File;
        std::string Text;
    };
    std::vector<TSource> sources;
    for (const char* folder : {"module", "shell"}) {
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TOLVAR_SOURCES) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            const std::string file = "src/" + std::string(folder) + "/" + entry.path().filename().string();
            if (std::ranges::find(kGuardFiles, file) != std::end(kGuardFiles)) continue;
            const auto source = tolvar::test::ReadFileBytes(entry.path().string());
            ASSERT_TRUE(source) << file;
            sources.push_back({file, *source});
        }
    }
    std::vector<std::string> texts;
    for (const TSource& source : sources) texts.push_back(source.Text);
    const std::vector<std::string> ownSmallNames = OwnSmallNames(texts);
    ASSERT_NE(std::ranges::find(ownSmallNames, "btnAddClick"), ownSmallNames.end());

    std::vector<bool> allowedSeen(std::size(kAllowed), false);
    for (const TSource& source : sources) {
        for (const TCall& call : RawCalls(source.Text)) {
            const auto allowed = std::ranges::find_if(kAllowed, [&](const TAllowed& a) {
                return a.File == source.File && a.Call == call.Text;
            });
            if (allowed != std::end(kAllowed)) {
                allowedSeen[static_cast<std::size_t>(allowed - std::begin(kAllowed))] = true;
                continue;
            }
            ADD_FAILURE() << source.File << ":" << call.Line << ": " << call.Text
                          << " bypasses the guard (module/guard.h: ConnectGuarded, SingleShotGuarded)";
        }
        for (const TCall& call : UnguardedInHandlers(source.Text, ownSmallNames))
            ADD_FAILURE() << source.File << ":" << call.Line << ": " << call.Text
                          << " runs outside the guard (module/guard.h: RunGuarded)";
    }
    for (std::size_t i = 0; i < std::size(kAllowed); ++i)
        EXPECT_TRUE(allowedSeen[i]) << "allowed call no longer found: " << kAllowed[i].File << ": "
                                    << kAllowed[i].Call;
}
