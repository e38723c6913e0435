// A new calculation entered as a user does it: every page of the input dialog with keys and
// clicks, saved, opened again; the numbers of the result page against values computed
// independently of this code (tests/reference/entered_plant.py recomputes and checks the
// tables below).
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <filesystem>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "common/file_bytes.h"
#include "module/a131_dlg.h"
#include "module/compressor_list_window.h"
#include "module/edit_float.h"
#include "module/var_frame.h"
#include "report/report.h"
#include "data/aeration.h"
#include "data/calculation.h"
#include "platform/file_io.h"
#include "shell/main_form_fixture.h"

using namespace tolvar;

namespace {

// ---- What the user enters, page by page (page indices count from 0)

enum class TInput {
    Type,        // a number into an edit, input row or spin box, confirmed with Enter
    Text,        // a line of text
    Tick,        // a check box or radio button clicked into the state "1" or "0"
    Choose,      // a list's entry with the arrow keys
    Cell,        // "row/column=text" into a grid cell, opened with a double click
    Compressor,  // the compressor list's row, added with its button
};

struct TStep {
    int Page;
    TInput Input;
    const char* Control;
    const char* Value;
};

using I = TInput;

// The inflow of a load case, as the loads page takes it in concentrations.
#define INFLOW(page, qd, qt)                                                                    \
    {page, I::Type, "edQD", qd}, {page, I::Type, "edQT", qt}, {page, I::Type, "edCCSBzb", "600"}, \
        {page, I::Type, "edSCSBzb", "240"}, {page, I::Type, "edCTKNzb", "55"},                  \
        {page, I::Type, "edSNH4zb", "35"}, {page, I::Type, "edSNO3zb", "0"},                    \
        {page, I::Type, "edCPzb", "9"}, {page, I::Type, "edSKSzb", "8"}
#define OPERATION(page, share, nitrate)                                                         \
    {page, I::Type, "VarTSBB", "3.5"}, {page, I::Type, "VarVDV", share},                        \
        {page, I::Type, "Var_SNO3an", nitrate}

const TStep Plant[] = {
    {0, I::Text, "edBez", "Kläranlage Neustadt"},
    {0, I::Text, "edBearb", "Ingrid Prüfer"},
    {1, I::Type, "edBDCCSBZ", "6000"},
    {1, I::Tick, "chkDeni", "1"},
    {1, I::Choose, "cbxNUew", "2"},  // monitored at 5 mg/l
    {1, I::Choose, "cbxDV", "0"},    // upstream denitrification
    {1, I::Tick, "chkVK", "1"},
    {2, I::Tick, "chkNK", "1"},
    {2, I::Tick, "chkBB", "1"},
    {2, I::Tick, "chkAS", "1"},
    {2, I::Tick, "chkL1", "1"},
    {2, I::Tick, "chkL2", "1"},
    {2, I::Tick, "chkL3", "1"},
    {2, I::Tick, "chkL4", "1"},
    {2, I::Tick, "chkL5", "1"},
    {2, I::Tick, "chkL6", "1"},
    {2, I::Tick, "rbKonz", "1"},
    {3, I::Choose, "cbxNT", "0"},  // circular tank
    {3, I::Type, "VarQZN", "700"},
    {3, I::Type, "VarISV", "110"},
    {3, I::Type, "VarTE", "2"},
    {3, I::Type, "VarRV", "0.75"},
    {3, I::Type, "VarR2B", "0.7"},
    {3, I::Type, "VarTSZN", "3.5"},
    {4, I::Type, "edARund", "2"},  // the spin box of the number of tanks
    {4, I::Type, "VarDNB", "24"},
    {4, I::Type, "VarHGESrund", "5"},
    {4, I::Type, "VarDEB", "4"},
    {5, I::Type, "VarTAEB", "200"},
    {5, I::Type, "VarHSNB", "0.6"},
    {5, I::Type, "VarHENB", "4.5"},
    {5, I::Type, "VarTNB", "12"},
    {5, I::Type, "VarAZD", "0.8"},
    {5, I::Type, "VarLSNB", "60"},
    INFLOW(6, "10000", "700"),
    {6, I::Type, "edT", "12"},
    {6, I::Type, "edFC", "1.1"},
    {6, I::Type, "edFN", "1.8"},
    {7, I::Type, "VarSorgNan_2", "2"},
    {7, I::Type, "VarSNH4an_2", "0"},
    {7, I::Type, "Var_SNO3an", "8"},
    {7, I::Type, "VarVDV", "40"},
    {9, I::Type, "VarVBB", "11000"},
    INFLOW(10, "10000", "700"),
    {10, I::Type, "edT", "10"},
    {10, I::Type, "edFC", "1.1"},
    {10, I::Type, "edFN", "1.8"},
    OPERATION(11, "35", "8"),
    INFLOW(12, "10000", "700"),
    {12, I::Type, "edT", "15"},
    {12, I::Type, "edFC", "1.1"},
    {12, I::Type, "edFN", "1.8"},
    OPERATION(13, "40", "5"),
    INFLOW(14, "12000", "850"),
    {14, I::Type, "edT", "20"},
    {14, I::Type, "edFC", "1.2"},
    {14, I::Type, "edFN", "2"},
    OPERATION(15, "40", "8"),
    INFLOW(16, "9000", "700"),
    {16, I::Type, "edT", "15"},
    OPERATION(17, "40", "8"),
    INFLOW(18, "8000", "700"),
    {18, I::Type, "edT", "14"},
    {18, I::Type, "edFZ", "0.9"},
    OPERATION(19, "40", "8"),
    INFLOW(20, "9500", "700"),
    {20, I::Type, "edT", "18"},
    {20, I::Type, "edFC", "1.1"},
    {20, I::Type, "edFN", "1.8"},
    OPERATION(21, "40", "8"),
    {21, I::Type, "VarVBBakt", "100"},
    {23, I::Type, "VarhD", "5.5"},
    {23, I::Type, "VarhGeo", "350"},
    {23, I::Type, "VarSTDS", "500"},
    {23, I::Cell, "gridOC", "1/1=0,6"},
    {23, I::Cell, "gridOC", "2/1=2"},
    {23, I::Cell, "gridOC", "3/1=1013"},
    {23, I::Cell, "gridOC", "1/2=0,65"},
    {23, I::Cell, "gridOC", "2/2=2"},
    {23, I::Cell, "gridOC", "3/2=1013"},
    {23, I::Cell, "gridOC", "1/3=0,7"},
    {23, I::Cell, "gridOC", "2/3=1,5"},
    {23, I::Cell, "gridOC", "3/3=1020"},
    {23, I::Cell, "gridOC", "1/4=0,6"},
    {23, I::Cell, "gridOC", "2/4=2"},
    {23, I::Cell, "gridOC", "3/4=1013"},
    {24, I::Choose, "cbxBel", "2"},  // Tellerbelüfter TB 9
    {24, I::Type, "VarAnzBel", "1200"},
    {24, I::Type, "VarDPLmax", "20"},
    {25, I::Type, "edTa", "18"},
    {25, I::Type, "edHum", "60"},
    {25, I::Compressor, "DBGrid1", "5"},  // LV 250
    {25, I::Compressor, "DBGrid1", "6"},  // RV 12/40
};

#undef INFLOW
#undef OPERATION

// ---- What the pages show, computed by tests/reference/entered_plant.py; the record fields
// name the values for the script.

// A row of the load-case table: the value of every load case, all seven being active.
struct TCaseRow {
    const char* Row;
    double TLoadCase::*Field;
    int Decimals;
    std::array<double, LoadCaseCount> Values;
};

template <typename Record>
struct TValueRow {
    const char* Row;
    double Record::*Field;
    int Decimals;
    double Value;
};

// A column of the selected compressors' table, one value per compressor.
struct TCompressorColumn {
    const char* Column;
    const char* Field;  // of the selected compressors' table
    int Decimals;
    std::array<double, 2> Values;
};

// clang-format off
const TCaseRow EnteredCases[] = {
    {"Zufluss QD [m³/d]", &TLoadCase::QD, 0, {10000.0, 10000.0, 12000.0, 10000.0, 9000.0, 8000.0, 9500.0}},
    {"Temperatur Belebungsbecken [°C]", &TLoadCase::T, 1, {12.0, 10.0, 20.0, 15.0, 15.0, 14.0, 18.0}},
    {"CSB im Zulauf [mg/l]", &TLoadCase::CCSBzb, 0, {600.0, 600.0, 600.0, 600.0, 600.0, 600.0, 600.0}},
    {"TKN im Zulauf [mg/l]", &TLoadCase::CTKNzb, 1, {55.0, 55.0, 55.0, 55.0, 55.0, 55.0, 55.0}},
    {"Vorhandenes Schlammalter [d]", &TLoadCase::TTS, 2, {15.438515125160318, 15.022439566299484, 13.825909525751722, 16.090713733878832, 18.21287821525962, 20.65308421492693, 17.71234910771923}},
    {"Aerobes Schlammalter [d]", &TLoadCase::TTSa, 2, {9.26310907509619, 9.764585718094665, 8.295545715451032, 9.654428240327299, 10.927726929155773, 12.391850528956159, 10.627409464631539}},
    {"Vorhandener Prozessfaktor [-]", &TLoadCase::PF, 2, {2.027720612538179, 1.756928692127572, 3.9783262784415507, 2.835988295596144, 3.2100197854395076, 3.300186847580119, 4.189207057201824}},
    {"TS Belebungsbecken [kg/m³]", &TLoadCase::TSBB, 2, {3.5, 3.5, 3.5, 3.5, 3.5, 3.5, 3.5}},
    {"Überschussschlamm [kg/d]", &TLoadCase::Uesd, 0, {2470.6957555988547, 2548.79932100253, 2800.494310468987, 2387.383826186783, 2104.26191168246, 1851.1859111640288, 2165.9769552794787}},
    {"Ammoniumstickstoff im Ablauf [mg/l]", &TLoadCase::SNH4an, 1, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
    {"Nitratstickstoff im Ablauf [mg/l]", &TLoadCase::SNO3an, 1, {8.0, 0.0, 8.0, 5.0, 8.0, 8.0, 8.0}},
    {"Zu nitrifizierender Stickstoff [mg/l]", &TLoadCase::SNH4n, 1, {41.53431456288305, 40.812454358337554, 43.34488777766367, 42.59070854899839, 43.04971520781546, 43.244159030884674, 43.684514289716375}},
    {"Denitrifizierter Stickstoff [mg/l]", &TLoadCase::SNO3d, 1, {33.53431456288305, 40.812454358337554, 35.34488777766367, 37.59070854899839, 35.04971520781546, 35.244159030884674, 35.684514289716375}},
    {"Sauerstoffbedarf für C-Abbau [kg/d]", &TLoadCase::OVc, 0, {3204.8643203603806, 3114.6317947921943, 4117.423166649552, 3336.913568624799, 3054.860460879239, 2734.875903088467, 3299.95732190382}},
    {"Sauerstoffbedarf für Nitrifikation [kg/d]", &TLoadCase::OVn, 0, {1785.975526203971, 1754.9355374085146, 2236.596209327445, 1831.4004676069308, 1666.023978542458, 1487.5990706624327, 1784.512408734914}},
    {"Sauerstoffgewinn durch Denitrifikation [kg/d]", &TLoadCase::OVd, 0, {-972.4951223236083, -1183.561176391789, -1230.0020946626958, -1090.1305479209534, -914.7975669239835, -817.6644895165244, -983.1083686816861}},
    {"Säurekapazität im Ablauf [mmol/l]", &TLoadCase::SKSan, 2, {4.99, 5.55, 4.99, 5.199999999999999, 4.99, 4.99, 4.99}},
};
// The hourly oxygen demand: the largest hour's in every case but the minimum oxygen demand's,
// which is its smallest hour's, in a row of its own.
const TCaseRow EnteredHourlyDemand[] = {
    {"Max. stündlicher Sauerstoffbedarf [kg/h]", &TLoadCase::OVh, 1, {226.96354771683, 212.08144107232215, 306.69222877673946, 230.97099426651343, 158.58695302073806, 127.68039315878907, 230.3738037060408}},
};
// Only the aeration cases 2, 4, 5 and 6 have one: on the result page and in columns 1 to 4 of
// the transfer grid on the oxygen-transfer page.
const TCaseRow EnteredTransfer[] = {
    {"Erforderliche Sauerstoffzufuhr SOTR [kg/h]", &TLoadCase::SOTR_, 1, {0.0, 0.0, 629.7914023569285, 0.0, 298.5905263411009, 210.8313320635716, 472.2031225513574}},
};
const TValueRow<TFData> EnteredGeneral[] = {
    {"Volumen des Belebungsbeckens [m³]", &TFData::VBB, 0, 11000.0},
    {"Erforderliches Volumen [m³]", &TFData::VBB_, 0, 10403.37139614999},
    {"Bemessungsschlammalter [d]", &TFData::TTS_, 2, 14.466085000283691},
};
const TValueRow<TNData> EnteredClarifier[] = {
    {"Schlammvolumenindex [l/kg]", &TNData::ISV, 0, 110.0},
    {"Eindickzeit [h]", &TNData::tE, 1, 2.0},
    {"Rücklaufverhältnis [-]", &TNData::RV, 2, 0.75},
    {"TS im Rücklaufschlamm [kg/m³]", &TNData::TSRS, 2, 8.017679408421921},
    {"Flächenbeschickung [m/h]", &TNData::qA, 2, 0.7957747154594768},
    {"Schlammvolumenbeschickung [l/(m² h)]", &TNData::qSV, 0, 306.37326545189853},
    {"Oberfläche [m²]", &TNData::ANB, 0, 879.645943005142},
    {"Erforderliche Oberfläche [m²]", &TNData::ANB_, 0, 449.1666666666667},
    {"Volumen [m³]", &TNData::VNB, 0, 4398.22971502571},
    {"Beckentiefe [m]", &TNData::HNB, 2, 5.0},
    {"Erforderliche Beckentiefe [m]", &TNData::HNB_, 2, 3.0},
};
const TValueRow<TAData> EnteredAeration[] = {
    {"Anzahl Belüfter", &TAData::nBel, 0, 1200.0},
    {"Luftmenge der Verdichter [m³N/h]", &TAData::QLmax, 0, 9211.17766932347},
};
const TCompressorColumn EnteredCompressors[] = {
    {"Drehzahl [1/min]", "n", 0, {3200.0, 2800.0}},
    {"Luftmenge [m³N/h]", "QLV", 0, {4082.986853694972, 5128.190815628498}},
    {"Kupplungsleistung [kW]", "PkV", 1, {83.4436944373249, 112.16977212793334}},
};
// clang-format on

// ---- The user's hands and eyes

// A number as the pages show it: fixed decimals, no padding.
std::string Shown(int decimals, double value)
{
    const std::string text = FormatNumber(0, decimals, value);
    return text.substr(text.find_first_not_of(' '));
}

// The visible control of that name on the page; an input row stands for its edit.
QWidget* Find(QWidget* page, const char* name)
{
    for (auto* frame : page->findChildren<TVarFrame*>(name))
        if (frame->isVisible()) return frame->Edit;
    for (auto* widget : page->findChildren<QWidget*>(name))
        if (widget->isVisible()) return widget;
    return nullptr;
}

// Selects the old text with the keys, then types key by key (QTest's own typing knows no
// umlauts) and confirms.
void TypeOver(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

void Choose(QComboBox* combo, int item)
{
    while (combo->currentIndex() < item) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > item) QTest::keyClick(combo, Qt::Key_Up);
}

void TypeIntoCell(QTableWidget* grid, const QString& value)
{
    const QStringList parts = value.split('=');
    const QStringList at = parts[0].split('/');
    QTableWidgetItem* item = grid->item(at[0].toInt(), at[1].toInt());
    ASSERT_NE(item, nullptr) << value.toStdString();
    const QPoint centre = grid->visualItemRect(item).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QLineEdit* editor = nullptr;  // the cell's, not one closed before and not yet deleted
    for (auto* open : grid->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible()) editor = open;
    ASSERT_NE(editor, nullptr) << value.toStdString();
    TypeOver(editor, parts[1]);
    QCoreApplication::sendPostedEvents();  // the grid takes the text from its editor queued
}

void AddCompressor(TA131Dlg& dlg, int row)
{
    if (!CompressorWindow(dlg).isVisible())
        QTest::mouseClick(dlg.findChild<QPushButton*>("BtnAddVerd"), Qt::LeftButton);
    TDlgVerd& list = CompressorWindow(dlg);
    auto* grid = list.findChild<QTableView*>("DBGrid1");
    const QPoint centre = grid->visualRect(grid->model()->index(row, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseClick(list.findChild<QPushButton*>("BtnAdd"), Qt::LeftButton);
}

void Enter(TA131Dlg& dlg, const TStep& step)
{
    SCOPED_TRACE(testing::Message() << "page " << step.Page << ", " << step.Control);
    if (step.Input == I::Compressor) {
        AddCompressor(dlg, QString(step.Value).toInt());
        return;
    }
    QWidget* control = Find(dlg.Page(dlg.ActivePage()), step.Control);
    ASSERT_NE(control, nullptr);
    const QString value = QString::fromUtf8(step.Value);
    switch (step.Input) {
    case I::Type:
    case I::Text: TypeOver(control, value); break;
    case I::Tick: {
        auto* button = qobject_cast<QAbstractButton*>(control);
        ASSERT_NE(button, nullptr);
        // On the box itself: a row of the layout is wider than the box and its caption.
        const QPoint box(8, button->height() / 2);
        if (button->isChecked() != (value == "1"))
            QTest::mouseClick(button, Qt::LeftButton, {}, box);
        EXPECT_EQ(button->isChecked(), value == "1");
        break;
    }
    case I::Choose: Choose(qobject_cast<QComboBox*>(control), value.toInt()); break;
    case I::Cell: TypeIntoCell(qobject_cast<QTableWidget*>(control), value); break;
    case I::Compressor: break;  // above
    }
}

void ExpectTransferGrid(TA131Dlg& dlg)
{
    auto* grid = dlg.findChild<QTableWidget*>("gridOC");
    for (const TCaseRow& row : EnteredTransfer)
        for (int column = 1; column <= 4; ++column) {
            const int lc = AerationLoadCases[static_cast<std::size_t>(column - 1)];
            EXPECT_EQ(grid->item(4, column)->text().trimmed().toStdString(),
                      Shown(row.Decimals, row.Values[static_cast<std::size_t>(lc)]))
                << "transfer grid, column " << column;
        }
}

// The nitrogen page comes before the volume page: it shows the recirculation and the nitrogen
// bound in the sludge that the volume the design asks for gives.
void ExpectNitrogenOfTheDesignVolume(TA131Dlg& dlg)
{
    TData designVolume = dlg.DlgData();
    ASSERT_EQ(designVolume.F.VBB, 0) << "no volume yet";
    designVolume.F.VBB = designVolume.F.VBB_;
    CalcLoadCase(designVolume, loadcase::Design);
    const TLoadCase& lc = designVolume.L[0];
    ASSERT_GT(lc.RF_, 0);
    QWidget* page = dlg.Page(dlg.ActivePage());
    EXPECT_EQ(page->findChild<QLabel*>("st_RF")->text().trimmed().toStdString(), Shown(0, lc.RF_ * 100));
    EXPECT_EQ(page->findChild<QLabel*>("stNBM2")->text().trimmed().toStdString(), Shown(1, lc.XNBM));
}

// Fills every page in the order Next leads through them and finishes on the last one.
bool EnterPlant(TMainDlg& module, int mode, int page)
{
    auto& dlg = static_cast<TA131Dlg&>(module);
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(dlg.EditPrepare({}, mode, page));
    dlg.show();
    std::vector<int> visited;
    for (;;) {
        const int shown = dlg.ActivePage();
        visited.push_back(shown);
        for (const TStep& step : Plant)
            if (step.Page == shown) Enter(dlg, step);
        if (shown == 7) ExpectNitrogenOfTheDesignVolume(dlg);
        if (shown == 23) ExpectTransferGrid(dlg);
        auto* next = dlg.findChild<QPushButton*>("BtnNext");
        if (!next->isEnabled() || visited.size() > 27) break;
        QTest::mouseClick(next, Qt::LeftButton);
    }
    CompressorWindow(dlg).close();
    std::vector<int> all(27);
    for (int p = 0; p < 27; ++p) all[static_cast<std::size_t>(p)] = p;
    EXPECT_EQ(visited, all) << "every page, in order";
    auto* ok = dlg.findChild<QPushButton*>("BtnOK");
    EXPECT_TRUE(ok->isVisible());
    EXPECT_EQ(ok->text().toStdString(), "&Fertigstellen");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    return dlg.EditFinish(dlg.result() == QDialog::Accepted);
}

// ---- The result page

QString CellText(const QTextTable& table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Cells that do not wrap hold their blanks as no-break spaces.
    return cursor.selectedText().replace(QChar::Nbsp, ' ').trimmed();
}

// The rows of every table of the page by the text of their first cell.
std::map<std::string, std::vector<std::string>> ResultRows(QTextDocument& page)
{
    std::map<std::string, std::vector<std::string>> rows;
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        for (int r = 0; r < table->rows(); ++r) {
            std::vector<std::string> cells;
            for (int c = 1; c < table->columns(); ++c)
                cells.push_back(CellText(*table, r, c).toStdString());
            rows[CellText(*table, r, 0).toStdString()] = cells;
        }
    }
    return rows;
}

class NewCalculation : public MainFormFixture {};

TEST_F(NewCalculation, EnteredThroughEveryPageSavedAndReopenedShowsTheReferenceNumbers)
{
    TMainForm& w = Start();
    editor = [](TMainDlg& dlg, const std::string&, int mode, int page) {
        return EnterPlant(dlg, mode, page);
    };
    w.FileNew->trigger();
    ASSERT_EQ(edits, std::vector<int>{1});
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(w.FileFlag) << "the new calculation was finished";
    saveName = dir.File("data/neustadt.gde");
    w.FileSaveAs->trigger();
    ASSERT_TRUE(errors.empty()) << errors.front();

    editor = {};
    form.reset();
    Start({QString::fromStdString(saveName)});
    ASSERT_EQ(form->FileId(), saveName);
    auto rows = ResultRows(*form->ResultPage->document());

    for (const TCaseRow& row : EnteredCases) {
        SCOPED_TRACE(row.Row);
        const std::vector<std::string>& cells = rows[row.Row];
        ASSERT_GE(cells.size(), row.Values.size());
        for (std::size_t i = 0; i < row.Values.size(); ++i)
            EXPECT_EQ(cells[i], Shown(row.Decimals, row.Values[i])) << "load case " << i;
    }
    for (const TCaseRow& row : EnteredHourlyDemand) {
        const std::vector<std::string>& largest = rows[row.Row];
        const std::vector<std::string>& smallest = rows["Min. stündlicher Sauerstoffbedarf [kg/h]"];
        ASSERT_GE(largest.size(), row.Values.size()) << row.Row;
        ASSERT_GE(smallest.size(), row.Values.size()) << row.Row;
        for (std::size_t i = 0; i < row.Values.size(); ++i) {
            const std::string value = Shown(row.Decimals, row.Values[i]);
            const bool minimum = i == loadcase::MinOxygenDemand;
            EXPECT_EQ(largest[i], minimum ? "-" : value) << row.Row << ", load case " << i;
            EXPECT_EQ(smallest[i], minimum ? value : "-") << "smallest hour, load case " << i;
        }
    }
    for (const TCaseRow& row : EnteredTransfer) {
        const std::vector<std::string>& cells = rows[row.Row];
        ASSERT_GE(cells.size(), row.Values.size()) << row.Row;
        for (std::size_t i = 0; i < row.Values.size(); ++i) {
            const bool aerated = std::ranges::find(AerationLoadCases, static_cast<int>(i)) !=
                                 std::end(AerationLoadCases);
            EXPECT_EQ(cells[i], aerated ? Shown(row.Decimals, row.Values[i]) : "-")
                << row.Row << ", load case " << i;
        }
    }
    const auto single = [&rows](const char* label, int decimals, double value) {
        ASSERT_FALSE(rows[label].empty()) << label;
        EXPECT_EQ(rows[label][0], Shown(decimals, value)) << label;
    };
    for (const auto& row : EnteredGeneral) single(row.Row, row.Decimals, row.Value);
    for (const auto& row : EnteredClarifier) single(row.Row, row.Decimals, row.Value);
    for (const auto& row : EnteredAeration) single(row.Row, row.Decimals, row.Value);

    // The compressors' table: a heading row, then one row per compressor by its maker.
    const std::vector<std::string>& heading = rows["Hersteller"];
    for (const TCompressorColumn& column : EnteredCompressors) {
        const auto at = std::find(heading.begin(), heading.end(), column.Column);
        ASSERT_NE(at, heading.end()) << column.Column;
        const auto c = static_cast<std::size_t>(at - heading.begin());
        for (std::size_t k = 0; k < column.Values.size(); ++k) {
            const char* maker = k == 0 ? "Lobus Verdichter" : "Rotavent";
            ASSERT_GT(rows[maker].size(), c) << maker;
            EXPECT_EQ(rows[maker][c], Shown(column.Decimals, column.Values[k])) << column.Column;
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// ---- Beginning a new calculation and ending the wizard

// The wizard as a user meets it: a project name typed on its first page, then Cancel, or every
// page with Next and then "Fertigstellen".
bool RunWizard(TMainDlg& module, int mode, int page, bool finish, const char* project)
{
    auto& dlg = static_cast<TA131Dlg&>(module);
    EXPECT_TRUE(dlg.EditPrepare({}, mode, page));
    dlg.show();
    TypeOver(Find(dlg.Page(dlg.ActivePage()), "edBez"), QString::fromUtf8(project));
    for (auto* next = dlg.findChild<QPushButton*>("BtnNext"); finish && next->isEnabled();)
        QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QPushButton*>(finish ? "BtnOK" : "BtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    return dlg.EditFinish(dlg.result() == QDialog::Accepted);
}

// What the main window shows of the calculation it holds.
struct TShown {
    bool Open;
    std::string FileId;
    std::string Caption;
    bool ResultsHidden;
    QWidget* Page;
    std::string Result;
    std::string Messages;
    std::string SideBar;
    std::string Project;  // as the module's data sets hold it
    std::size_t Compressors;
    std::size_t DailyValues;
    bool operator==(const TShown&) const = default;
};

void PrintTo(const TShown& s, std::ostream* out)
{
    *out << "open " << s.Open << ", file '" << s.FileId << "', caption '" << s.Caption
         << "', results " << (s.ResultsHidden ? "hidden" : "shown") << ", page "
         << (s.Page ? s.Page->objectName().toStdString() : "none") << ", project '" << s.Project
         << "', compressors " << s.Compressors << ", daily values " << s.DailyValues
         << ", result page of " << s.Result.size() << " characters:\n"
         << s.Result.substr(0, 300);
}

TShown ShownBy(TMainForm& w)
{
    const auto rows = [&w](const char* name) {
        for (TDataSet* set : w.DataSets)
            if (set->Name() == name) return set->RecordCount();
        return std::size_t{0};
    };
    return {w.FileFlag,
            w.FileId(),
            w.windowTitle().toStdString(),
            w.pcResult->isHidden(),
            w.pcResult->currentWidget(),
            w.ResultPage->toPlainText().toStdString(),
            w.MsgAll->text().toStdString(),
            w.SideBar->toPlainText().toStdString(),
            w.MainDlg->GetData("Projekt"),
            rows("dG"),
            rows("dD")};
}

const char* const CalcExtensions[] = {".gde", ".gdj", ".gdx", ".vda"};

std::string Companion(const std::string& file, const char* extension)
{
    return std::filesystem::path(file).replace_extension(extension).string();
}

// Cancelled, the new calculation leaves everything as it was: the calculation open with its
// notes, compressors, daily values and unsaved mark, its file, caption and pages; or none open.
TEST_F(NewCalculation, CancelledLeavesTheCalculationHeldBefore)
{
    namespace fs = std::filesystem;
    const fs::path example = fs::path(TOLVAR_EXAMPLES) / "Beispiel_20000_Denitrifikation.gde";
    const std::string file = dir.File("data/anlage.gde");
    for (const char* ext : CalcExtensions)
        fs::copy_file(fs::path(example).replace_extension(ext), Companion(file, ext));
    ASSERT_TRUE(WriteFileAtomically(Companion(file, ".gdd"), "[{\"Id\":1,\"Temp\":12.5}]"));
    // Read at the start when nothing is opened.
    for (const char* ext : {".gde", ".vda"})
        fs::copy_file(fs::path(example).replace_extension(ext),
                      dir.File(std::string("templates/tmp") + ext));
    // The input dialog ends with OK, the wizard of a new calculation with Cancel, or with an
    // error before OK.
    bool wizardFails = false;
    editor = [&wizardFails](TMainDlg& dlg, const std::string&, int mode, int page) {
        const bool finished = RunWizard(dlg, mode, page, mode == 1,
                                        mode == 1 ? "Geänderte Anlage" : "Neue Anlage");
        if (mode != 1 && wizardFails) throw EUserError("Seite defekt");
        return finished;
    };
    struct Case {
        const char* what;
        bool opened;
        bool unsaved;
        std::function<void(TMainForm&)> begin;
        bool fails = false;
    };
    const Case cases[] = {
        {"menu, calculation open", true, false, [](TMainForm& w) { w.FileNew->trigger(); }},
        {"side-bar link, calculation open", true, false,
         [](TMainForm& w) { w.ExecURL("FILENEW"); }},
        {"menu, unsaved changes kept", true, true, [](TMainForm& w) { w.FileNew->trigger(); }},
        {"menu, none open", false, false, [](TMainForm& w) { w.FileNew->trigger(); }},
        {"menu, the wizard fails before OK", true, false, [](TMainForm& w) { w.FileNew->trigger(); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wizardFails = c.fails;
        TMainForm& w = Start(c.opened ? QStringList{QString::fromStdString(file)} : QStringList{});
        if (c.opened) {
            // Saved as opened, the files are the example's.
            w.FileSave->trigger();
            for (const char* ext : {".gde", ".gdx", ".vda"})
                ASSERT_EQ(test::ReadFileBytes(Companion(file, ext)),
                          test::ReadFileBytes(Companion(example.string(), ext)))
                    << ext;
        }
        std::map<std::string, std::optional<std::string>> saved;
        for (const char* ext : CalcExtensions) saved[ext] = test::ReadFileBytes(Companion(file, ext));
        if (c.unsaved) {
            w.EditMain->trigger();
            answers.push_back(QMessageBox::No);
        }
        const TShown before = ShownBy(w);
        ASSERT_EQ(before.Compressors, 3u);
        ASSERT_EQ(before.DailyValues, c.opened ? 1u : 0u);
        edits.clear();

        c.begin(w);
        ASSERT_EQ(edits, std::vector<int>{1});
        EXPECT_EQ(ShownBy(w), before);
        if (c.fails) {
            ASSERT_EQ(errors.size(), 1u);
            errors.clear();
        }

        // Saved onto its file under the name the user picks.
        saveName = c.opened ? file : std::string{};
        w.FileSaveAs->trigger();
        if (c.unsaved) {
            EXPECT_EQ(ReadCalc(file).F.Projekt.Get(), "Geänderte Anlage");
            EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin - " + file);
        } else if (c.opened) {
            for (const char* ext : CalcExtensions)
                EXPECT_EQ(test::ReadFileBytes(Companion(file, ext)), saved[ext]) << ext;
        }
        form.reset();
        // The next case opens the example as shipped.
        for (const char* ext : {".gde", ".gdx", ".vda"})
            fs::copy_file(fs::path(example).replace_extension(ext), Companion(file, ext),
                          fs::copy_options::overwrite_existing);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Ended with OK, the new calculation shows its results at once on the page of the template in
// use, and keeps them through Save as and the view menu.
TEST_F(NewCalculation, FinishedShowsItsResultsAtOnce)
{
    editor = [](TMainDlg& dlg, const std::string&, int mode, int page) {
        return RunWizard(dlg, mode, page, true, "Kläranlage Neuenhain");
    };
    struct Case {
        int Template;
        const char* Page;
    };
    for (const Case& c : {Case{0, "tsHTM"}, Case{1, "tsTEXT"}}) {
        SCOPED_TRACE(c.Page);
        TMainForm& w = Start();
        ASSERT_TRUE(w.pcResult->isHidden());
        w.cbxScreenTpl->setCurrentIndex(c.Template);
        w.cbxScreenTplChange();
        w.FileNew->trigger();
        ASSERT_TRUE(w.FileFlag);

        double designAge = 0;
        for (TDataSet* set : w.DataSets)
            if (set->Name() == "d") designAge = set->FieldByName("_TTS").AsFloat();
        ASSERT_GT(designAge, 0) << "calculated on OK";
        const auto expectShown = [&] {
            EXPECT_FALSE(w.pcResult->isHidden());
            ASSERT_NE(w.pcResult->currentWidget(), nullptr);
            EXPECT_EQ(w.pcResult->currentWidget()->objectName().toStdString(), c.Page);
            const std::string shown = (c.Template == 0 ? w.ResultPage->toPlainText()
                                                      : w.TextPage->toPlainText())
                                          .toStdString();
            EXPECT_NE(shown.find("Kläranlage Neuenhain"), std::string::npos) << shown;
            EXPECT_NE(shown.find(Shown(2, designAge)), std::string::npos) << shown;
        };
        expectShown();
        saveName = dir.File("data/neuenhain.gde");
        w.FileSaveAs->trigger();
        w.ViewMessages->trigger();
        w.ViewResult->trigger();
        expectShown();
        form.reset();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A calculation that fails on OK is told, and the inputs stored are the new calculation, shown
// as one that calculated.
TEST_F(NewCalculation, FinishedWithAFailingCalculationIsTheOneHeld)
{
    TMainForm& w = Start();
    editor = [](TMainDlg& module, const std::string& field, int mode, int page) {
        auto& dlg = static_cast<TA131Dlg&>(module);
        EXPECT_TRUE(dlg.EditPrepare(field, mode, page));
        TData& data = dlg.Session().EditDlgData();
        data.F.Projekt.Set("Kläranlage Neuenhain");
        data.F.Modus |= modus::Aeration;
        data.L[loadcase::MaxOxygenDemand].Flags |= lcflags::Active;
        data.L[loadcase::MaxOxygenDemand].Alpha = 0.6;
        data.L[loadcase::MaxOxygenDemand].T = 10;
        data.P.fTheta = 0;  // 0 to a negative power
        dlg.setResult(QDialog::Accepted);  // as OK ends the dialog's loop
        return dlg.EditFinish(true);
    };
    w.FileNew->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(w.FileFlag);
    EXPECT_EQ(w.FileId(), "");
    EXPECT_EQ(w.windowTitle().toStdString(), "Tolvarin *");
    EXPECT_TRUE(w.FileSave->isEnabled());
    EXPECT_FALSE(w.pcResult->isHidden());
    EXPECT_NE(ResultText().find("Kläranlage Neuenhain"), std::string::npos);
}

}  // namespace
