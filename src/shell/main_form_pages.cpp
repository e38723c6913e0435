// The result, message and side-bar pages, and the view, copy and help commands.
#include <array>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>

#include "module/module_dialog.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_format.h"
#include "report/html_text.h"
#include "report/report.h"
#include "resources/texts.h"
#include "session/a131_session.h"
#include "shell/main_form.h"
#include "shell/template_catalogue_dialog.h"
#include "shell_core/file_name_parts.h"
#include "shell_core/program_folders.h"
#include "shell_core/result_notice.h"
#include "shell_core/rtf_html.h"

namespace tolvar {
namespace {

namespace T = texts::mainform;

// One group of module checks on the message page: Topics is the semicolon-separated list handed to
// the module's "CheckTopics" command, and Heading is the title written above the lines it returns.
struct TMessageGroup {
    const char* Topics;
    std::string_view Heading;
};
// BuildMessages runs these groups in the order listed, which is the order their sections appear on
// the message page.
constexpr std::array<TMessageGroup, 4> MessageGroups{{
    {"RZ;VE;T", T::GroupGoals},
    {"ZB;T1;T2", T::GroupLoads},
    {"TTS;SF;NV;PV;PH;OV", T::GroupTank},
    {"TE;ANB;HNB;QSR", T::GroupClarifier},
}};

// Templates with these extensions fill the plain-text page; all others go to the HTML page.
// ExtensionOf(Template) is compared exactly.
constexpr std::array<std::string_view, 2> TextExtensions{".txt", ".csv"};

template <std::size_t N>
bool MatchesAny(std::string_view text, const std::array<std::string_view, N>& list)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

QString StreamToText(const TMemoryStream& stream) { return ToQString(stream.Data()); }

// The page as the HTML view shows it: whole, or a notice when it is too large to lay out.
QString ShownHtml(const std::string& page)
{
    // Sizes in the notice are whole KiB by integer division: a page of 3,000,000 bytes is reported
    // as 2929.
    if (page.size() <= TMainForm::HtmlViewLimit) return ToQString(page);
    return "<p>" + ToQString(T::PageTooLarge).arg(page.size() / 1024).arg(TMainForm::HtmlViewLimit / 1024) + "</p>";
}

void ReadInto(TMemoryStream& stream, const std::string& fileName)
{
    // The file is read into a separate stream, so a failed read throws and leaves the current
    // stream as it was.
    TMemoryStream bytes;
    if (!bytes.LoadFromFile(fileName, TemplateSizeLimit))
        throw EUserError(ToQString(T::FileUnreadable).arg(QString::fromStdString(fileName)).toStdString());
    stream = std::move(bytes);
}

}  // namespace

// A file that is not found stays as named, so that the error names it.
std::string TMainForm::TemplateFile(const std::string& name) const
{
    if (name.empty()) return name;
    return LocateTemplateFile(name, ProgramFolders.TplPath).value_or(name);
}

void TMainForm::LoadTemplateList(const std::string& name)
{
    ScreenTemplates = ReadTemplateList(ProgramFolders.TplPath + name);
    // Signals are blocked while the list is refilled so that clearing and adding entries do not
    // run cbxScreenTplChange; callers run it afterwards when needed.
    const QSignalBlocker block(cbxScreenTpl);
    cbxScreenTpl->clear();
    for (const TTemplateInfo& entry : ScreenTemplates)
        cbxScreenTpl->addItem(QString::fromStdString(entry.Title));
    if (!ScreenTemplates.empty()) cbxScreenTpl->setCurrentIndex(0);
}

void TMainForm::cbxScreenTplChange()
{
    const int index = cbxScreenTpl->currentIndex();
    // An empty list or no selection (index -1) leaves the current template in place.
    if (index < 0 || static_cast<std::size_t>(index) >= ScreenTemplates.size()) return;
    const TTemplateInfo& entry = ScreenTemplates[static_cast<std::size_t>(index)];
    // Template keeps the located file, because RefreshResult picks the page by its extension and
    // resolves relative paths from its folder.
    Template = TemplateFile(entry.URL_Content);
    LoadTemplate(entry.URL_Content, entry.URL_Dictionary);
    // The output is rebuilt only while the result pages are shown.
    if (!pcResult->isHidden()) RefreshResult();
}

void TMainForm::LoadTemplate(const std::string& templateFile, const std::string& dictionaryFile)
{
    ReportBuilder.Tables = DataSets;
    ReportBuilder.IncludeFolder = ProgramFolders.TplPath;
    ReportBuilder.Init(TemplateFile(dictionaryFile));
    ReadInto(SScreen, TemplateFile(templateFile));
    ReadInto(SNavBar, ProgramFolders.TplPath + "Menu.html");
    HaveScreen = true;
}

void TMainForm::RefreshResult()
{
    if (!HaveScreen || pcResult->isHidden()) return;
    const bool mayFocus = isVisible();
    // The same streams are reused on every refresh, so the template is rewound and the output
    // cleared; RefreshSideBar reuses SResult afterwards.
    SScreen.Seek(0);
    SResult.Clear();
    ReportBuilder.SetDefaultIndex(Idx);
    ReportBuilder.Execute(SScreen, SResult, Template);
    const std::optional<std::string> notice = ResultNotice();
    const std::string x = ExtensionOf(Template);
    // RTF output is converted to HTML and shown in the same browser as HTML output. Relative links
    // and images are looked up in the template's own folder first, then in the template folder.
    if (IsHtmlTemplate(Template) || x == ".rtf") {
        ResultPage->setSearchPaths({QString::fromStdString(FolderOf(Template)),
                                  QString::fromStdString(ProgramFolders.TplPath)});
        ResultPage->document()->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(FolderOf(Template))));
        HtmlSource = x == ".rtf" ? RtfToHtml(SResult.Data()) : SResult.Data();
        if (notice) HtmlSource = WithNotice(HtmlSource, *notice, true);
        ResultPage->setHtml(ShownHtml(HtmlSource));
        ResultPage->show();
        pcResult->setCurrentWidget(tsHTM);
        if (mayFocus) ResultPage->setFocus();
    } else if (MatchesAny(x, TextExtensions)) {
        const std::string text = SResult.Data();
        TextPage->setPlainText(ToQString(notice ? WithNotice(text, *notice, false) : text));
        pcResult->setCurrentWidget(tsTEXT);
        if (mayFocus) TextPage->setFocus();
    }
    BuildMessages();
    RefreshSideBar();
}

// Results that belong partly to earlier inputs, and the messages on them, are never shown,
// printed or exported unmarked.
std::optional<std::string> TMainForm::ResultNotice() const
{
    const TA131Session* session = ActiveA131Session();
    // With no built-in module active, or no result fault, the results carry no notice.
    if (!session || !session->ResultFault()) return std::nullopt;
    return FormatText(T::ResultsOfOtherInputs, {*session->ResultFault()});
}

void TMainForm::RefreshSideBar()
{
    // The menu stream exists only after LoadTemplate, which sets HaveScreen.
    if (!HaveScreen) return;
    SNavBar.Seek(0);
    SResult.Clear();
    // SResult is this page's scratch output too, so this must run after the result page has taken
    // its text from it.
    ReportBuilder.Execute(SNavBar, SResult, ProgramFolders.TplPath + "Menu.html");
    SideBar->setSearchPaths({QString::fromStdString(ProgramFolders.TplPath)});
    SideBar->setHtml(StreamToText(SResult));
}

void TMainForm::BuildMessages()
{
    std::string h;
    for (const TMessageGroup& group : MessageGroups) {
        // MsgBuffer goes in holding only the topic list and comes back with the message lines. A
        // group whose command returns false, or with no module active, is left out entirely.
        MsgBuffer.assign(1, group.Topics);
        if (!Run("CheckTopics", &MsgBuffer)) continue;
        h += "<font face=\"Arial\" size=\"12\"><b>";
        h += group.Heading;
        h += ":</font><br>";
        for (const std::string& line : MsgBuffer) h += line + "\r\n";
        h += "<hr><br>";
    }
    // The checks judge the results as they stand, so they are marked as the results are.
    if (const auto notice = ResultNotice()) h = WithNotice(h, *notice, true);
    FMessagesHtml = h;
    MsgAll->setText(WithPointSizes(ToQString(h)));
}

bool TMainForm::Run(std::string_view command, const TCommandParam& param, int mode, int page)
{
    // Without an active module, every command reports failure.
    return MainDlg && MainDlg->Execute(command, param, mode, page);
}

// The page that the template in use fills.
void TMainForm::ViewResultExecute()
{
    pcResult->setCurrentWidget(MatchesAny(ExtensionOf(Template), TextExtensions) ? tsTEXT : tsHTM);
}

void TMainForm::ViewMessagesExecute() { pcResult->setCurrentWidget(tsMsg); }

void TMainForm::EditCopyExecute()
{
    // On the message page nothing is copied.
    if (pcResult->currentWidget() == tsHTM) ResultPage->copy();
    else if (pcResult->currentWidget() == tsTEXT) TextPage->copy();
}

// The pages keep their template until the user picks one from the list read anew.
void TMainForm::SetTemplatesExecute()
{
    // The dialog edits the catalogue file; the combo list is read anew only when the dialog is
    // accepted.
    TDlgTpl2 dialog(this, *Dialogs.Catalogue);
    dialog.Init(ProgramFolders.TplPath + std::string(TemplateCatalogueName));
    if (Dialogs.RunModal(dialog)) LoadTemplateList(std::string(TemplateCatalogueName));
}

}  // namespace tolvar
