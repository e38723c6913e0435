// Printing the result page as a user without a printer does: into a PDF file through the
// print dialog's own print-to-file choice; the PDF is read back with pdftotext.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextBrowser>

#include "resources/texts.h"
#include "shell/main_form_fixture.h"
#include "shell/print_page.h"

using namespace tolvar;

namespace {

// Runs an external tool, waits up to 60 seconds for it and returns what it wrote to standard
// output. A timeout or a non-zero exit only records a failure, so the caller still gets whatever
// output there was, possibly empty. On a non-zero exit, the tool's error output is added to the
// failure message.
std::string RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString() << " did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

// The numbers a text holds, as written ("1.234,5", "-0,35", "12").
std::multiset<std::string> Numbers(const std::string& text)
{
    // Matches an optional minus, digits, then any number of ".ddd" thousands groups and an
    // optional decimal-comma part. "1.234,5" is one match, but "12.5" gives "12" and "5", because
    // a thousands group needs exactly three digits.
    static const std::regex number(R"(-?\d+(?:\.\d{3})*(?:,\d+)?)");
    // A multiset keeps repeated numbers, so the test can compare how often each number occurs, not
    // just whether it occurs.
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Collects only the ".gde" files in the examples folder. They are sorted because directory
// iteration order is unspecified, and the tests rely on a fixed order and a stable front().
std::vector<std::string> ExampleFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(TOLVAR_EXAMPLES))
        if (entry.path().extension() == ".gde") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

class PrintPage : public MainFormFixture {
protected:
    // The print dialog as the user leaves it: its last printer entry, printing into a PDF
    // file, is chosen and the file named; then Print.
    bool PrintIntoFile(QPrintDialog& dialog, const std::string& pdf)
    {
        EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
        // open() shows the dialog without blocking, so its widgets can be found and filled before
        // accept().
        dialog.open();
        // Finds the dialog's own widgets by their object names. If either is missing, the dialog
        // cannot be driven, and false reports printing as cancelled.
        auto* printers = dialog.findChild<QComboBox*>("printers");
        auto* fileName = dialog.findChild<QLineEdit*>("filename");
        EXPECT_NE(printers, nullptr);
        EXPECT_NE(fileName, nullptr);
        if (!printers || !fileName) return false;
        // Records every printer entry on offer, so that a missing PDF can be explained in the
        // failure message.
        offered.clear();
        for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
        // Picks the last printer entry, which is taken to be the print-to-file choice.
        printers->setCurrentIndex(printers->count() - 1);
        fileName->setText(QString::fromStdString(pdf));
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    }

    // Printer entries seen by the last PrintIntoFile call. Used only in the failure message when
    // no PDF was written.
    QStringList offered;
};

TEST_F(PrintPage, EachExamplePrintsIntoA4PdfPagesHoldingTheResultNumbers)
{
    const std::vector<std::string> examples = ExampleFiles();
    ASSERT_FALSE(examples.empty());
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        const std::string pdf = dir.File(std::filesystem::path(example).stem().string() + ".pdf");
        // The hook captures pdf by reference and is replaced for each example, so each print goes
        // to its own file.
        dialogs.Print = [&](QPrintDialog& dialog) { return PrintIntoFile(dialog, pdf); };
        TMainForm& printing = Start({QString::fromStdString(example)});
        printing.FilePrint->trigger();
        // The streamed message is evaluated only when the check fails, so errors.front() is
        // reached only when errors is non-empty.
        EXPECT_TRUE(errors.empty()) << errors.front();
        ASSERT_TRUE(std::filesystem::exists(pdf)) << "offered: " << offered.join(" | ").toStdString();
        // TOLVAR_KEEP_PRINTS=<folder> keeps the PDF files to look at.
        if (const char* keep = std::getenv("TOLVAR_KEEP_PRINTS"))
            std::filesystem::copy_file(pdf, std::filesystem::path(keep) / std::filesystem::path(pdf).filename(),
                                       std::filesystem::copy_options::overwrite_existing);

        const std::string info = RunTool("pdfinfo", {QString::fromStdString(pdf)});
        // pdfinfo reports the page size with its name in parentheses, for example "(A4)".
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
        const std::string printed = RunTool("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
        const std::multiset<std::string> shown = Numbers(printing.ResultPage->toPlainText().toStdString());
        ASSERT_GT(shown.size(), 20u) << "the result page shows its numbers";
        const std::multiset<std::string> inPdf = Numbers(printed);
        // Each number on the screen must appear in the PDF at least as many times as it is shown.
        // Extra numbers in the PDF, such as page numbers, are allowed.
        for (const std::string& number : shown)
            EXPECT_GE(inPdf.count(number), shown.count(number)) << number;
    }
}

TEST_F(PrintPage, APrintThatCannotBeWrittenIsReportedInGerman)
{
    const std::vector<std::string> examples = ExampleFiles();
    ASSERT_FALSE(examples.empty());
    // Skips the dialog and points the printer at a folder that does not exist, so printing
    // proceeds and then fails when it writes the file.
    dialogs.Print = [](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName("/no/such/folder/page.pdf");
        return true;
    };
    TMainForm& w = Start({QString::fromStdString(examples.front())});
    w.FilePrint->trigger();
    ASSERT_EQ(errors.size(), 1u);
    // The expected message is the PrintFileFailed text, with its placeholder filled by the
    // unwritable path.
    EXPECT_EQ(errors.front(), QString::fromUtf8(texts::mainform::PrintFileFailed.data(),
                                                texts::mainform::PrintFileFailed.size())
                                  .arg("/no/such/folder/page.pdf")
                                  .toStdString());
}

// Printing into a PDF file proposes the calculation's folder and name, and the data folder for
// a new calculation; a user who takes the proposal finds the file there.
TEST_F(PrintPage, PrintingIntoAFileProposesAFileBesideTheCalculation)
{
    const std::string example = ExampleFiles().front();
    // Works on a copy in the temporary data folder, so the proposed PDF lands there and not beside
    // the example.
    const std::string copy = dir.File("data/" + std::filesystem::path(example).filename().string());
    std::filesystem::copy_file(example, copy);
    editor = [](auto&&...) { return true; };  // "Fertigstellen" of the new calculation
    const struct {
        const char* What;
        QStringList Arguments;
        std::string Proposal;
    } cases[] = {
        {"opened", {QString::fromStdString(copy)}, std::filesystem::path(copy).replace_extension(".pdf").string()},
        {"new", {}, dir.File("data/") + std::string(texts::mainform::NewCalculationPdf)},
    };
    // Each case starts its own form. form.reset() at the end releases it before the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::string proposed;
        // Picks the file entry without typing a name, so the proposal itself is what gets printed
        // to and then checked.
        dialogs.Print = [&](QPrintDialog& dialog) {
            dialog.open();
            auto* printers = dialog.findChild<QComboBox*>("printers");
            auto* fileName = dialog.findChild<QLineEdit*>("filename");
            EXPECT_TRUE(printers && fileName);
            if (!printers || !fileName) return false;
            printers->setCurrentIndex(printers->count() - 1);
            proposed = fileName->text().toStdString();
            dialog.accept();
            return dialog.result() == QDialog::Accepted;
        };
        TMainForm& w = Start(c.Arguments);
        // With no file argument, a new calculation is created first, and the stubbed editor
        // finishes it at once.
        if (c.Arguments.isEmpty()) w.FileNew->trigger();
        w.FilePrint->trigger();
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(proposed, c.Proposal);
        EXPECT_TRUE(std::filesystem::exists(c.Proposal));
        form.reset();
    }
}

// A long table goes over several pages; each row stands whole on one of them.
TEST(PrintDocument, PagesBreakBetweenTableRows)
{
    QString html = "<table>";
    // The second cell is always seven times the row number, so a match on a page shows that both
    // cells of that row were printed together.
    for (int row = 1; row <= 150; ++row)
        html += QString("<tr><td>Zeile %1</td><td>%2</td></tr>").arg(row).arg(row * 7);
    QTextDocument document;
    document.setHtml(html + "</table>");
    const TempDir dir;
    const std::string pdf = dir.File("rows.pdf");
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    PrintDocument(document, printer);

    const QString info = QString::fromStdString(RunTool("pdfinfo", {QString::fromStdString(pdf)}));
    // Reads the page count from pdfinfo's "Pages:" line.
    const int pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info).captured(1).toInt();
    EXPECT_GE(pages, 3) << info.toStdString();
    std::map<int, int> pagesOfRow;
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        // Extracts one page at a time (-f and -l give the first and last page), so each row found
        // can be tied to the page it was printed on.
        const QString text = QString::fromStdString(RunTool(
            "pdftotext", {"-layout", "-f", number, "-l", number, QString::fromStdString(pdf), "-"}));
        const QRegularExpression row(R"(Zeile (\d+)\s+(\d+))");
        for (auto it = row.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            EXPECT_EQ(match.captured(2).toInt(), match.captured(1).toInt() * 7) << match.captured(0).toStdString();
            ++pagesOfRow[match.captured(1).toInt()];
        }
    }
    // All 150 rows must be found whole. A row cut across a page break would not match the pattern
    // on either page, and the size would fall short.
    ASSERT_EQ(pagesOfRow.size(), 150u);
    // A count above one would mean a row was printed on more than one page.
    for (const auto& [row, count] : pagesOfRow) EXPECT_EQ(count, 1) << "row " << row;
}

}  // namespace
