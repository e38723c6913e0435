/*
 * Builds three clarifier pages of the dialog: tank and scraper type with the thickening and
 * return-sludge inputs (page 3), tank geometry with one sheet per tank shape (page 4), and the
 * inlet structure with its computed results (page 5). Each page's Show points the dialog's message
 * output at its own label and fills the inputs from the record. Refresh on each page runs
 * RecalculateClarifier before showing anything. Captioned, Grid and ContentAboveLabel do the
 * shared layout; ContentAboveLabel moves a message area's label into a column, so drawings and
 * result tables can sit above it inside the same scroll area. Page 4 builds all three sheets once
 * and shows only the one the tank type selects.
 */
#include "module/clarifier_pages.h"

#include <array>
#include <initializer_list>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/clarifier_sketch.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "module/var_frame.h"
#include "resources/texts.h"
#include "session/clarifier_pages.h"

namespace tolvar {
namespace {

namespace t = texts::clarifier;

// A control with its caption above it, in the manner of the input frames.
QWidget* Captioned(QWidget* parent, std::string_view caption, QWidget* control,
                   std::string_view prompt = {})
{
    // The caption goes above; an optional prompt sits in dark red left of the control. The control
    // is reparented into the block, and the trailing stretch keeps it at its natural width.
    auto* block = new QWidget(parent);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(RichLabel(block, caption));
    auto* row = new QHBoxLayout;
    if (!prompt.empty()) {
        QLabel* promptLabel = RichLabel(block, prompt);
        promptLabel->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
        row->addWidget(promptLabel);
    }
    control->setParent(block);
    row->addWidget(control);
    row->addStretch(1);
    column->addLayout(row);
    return block;
}

// Widgets in rows of `columns` within a group.
void Grid(QWidget* group, std::initializer_list<QWidget*> widgets, int columns)
{
    // Widgets fill rows left to right: with 3 columns the fifth widget (cell 4) lands in row 1,
    // column 1. The stretch in the column after the last keeps them packed left. The layout is
    // installed on the group itself, so this is meant for a group with no layout yet.
    auto* grid = new QGridLayout(group);
    int cell = 0;
    for (QWidget* widget : widgets) {
        grid->addWidget(widget, cell / columns, cell % columns, Qt::AlignTop | Qt::AlignLeft);
        ++cell;
    }
    grid->setColumnStretch(columns, 1);
}

// A message area whose label stands under other content: answers the column above the label.
QVBoxLayout* ContentAboveLabel(QScrollArea* box)
{
    // takeWidget removes the label from the area without deleting it, and the label goes into a
    // new content column. Callers insert at index 0 to put content above the label; the stretch
    // below keeps both at the top.
    QWidget* label = box->takeWidget();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // Scrolls rather than squeezing the content over the label.
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->addWidget(label);
    column->addStretch(1);
    box->setWidget(content);
    return column;
}

// Room under a drawing for a few message lines before the area scrolls.
constexpr int DrawingAreaMargin = 90;

// --- Page 3 ------------------------------------------------------------------------------

class TPage03 : public TA131Page {
public:
    // The tank type list holds every type from the texts; the scraper list stays empty until
    // ShowLists or the tank-type handler fills it.
    TPage03(TA131Dlg& dlg, int index)
        : TA131Page(dlg, index), Rows(new TFieldRows(this, ReturnSludgeFields(), dlg))
    {
        cbxNT = new QComboBox(this);
        cbxNT->setObjectName("cbxNT");
        for (const std::string_view type : t::TankTypes) cbxNT->addItem(ToQString(type));
        cbxRT = new QComboBox(this);
        cbxRT->setObjectName("cbxRT");
        // Refilled by tank type, also after it was first shown empty.
        cbxRT->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QWidget* general = AddGroup(t::GroupGeneral);
        // RTBlock is kept so that the scraper list and its caption can be hidden together.
        RTBlock = Captioned(general, t::ScraperType, cbxRT);
        Grid(general, {Captioned(general, t::TankType, cbxNT), RTBlock, Rows->Frame("VarQZN")}, 3);

        QWidget* thickening = AddGroup(t::GroupThickening);
        rbGG = new QRadioButton(ToQString(t::Favourable), thickening);
        rbGG->setObjectName("rbGG");
        rbGU = new QRadioButton(ToQString(t::Unfavourable), thickening);
        rbGU->setObjectName("rbGU");
        auto* influence = new QWidget(thickening);
        auto* influenceColumn = new QVBoxLayout(influence);
        influenceColumn->setContentsMargins(0, 0, 0, 0);
        influenceColumn->addWidget(RichLabel(influence, t::IndustrialInfluence));
        influenceColumn->addWidget(rbGG);
        influenceColumn->addWidget(rbGU);
        Grid(thickening, {influence, Rows->Frame("VarISV"), Rows->Frame("VarTE")}, 3);

        QWidget* returnSludge = AddGroup(t::GroupReturnSludge);
        Grid(returnSludge,
             {Rows->Frame("VarRV"), Rows->Frame("VarR2B"), Rows->Frame("VarTSZN")}, 3);

        MsgBoxRSTS = Dlg.NewMessageArea(this, "MsgBoxRSTS", "MsgRSTS", true);
        MsgRSTS = MsgBoxRSTS->findChild<QLabel*>("MsgRSTS");
        Body()->addWidget(MsgBoxRSTS, 1);
        // Handlers are connected only after every widget they use exists.
        Connect();
    }

    void Show() override
    {
        const TData& data = Dlg.DlgData();
        Dlg.SetMessageArea(MsgRSTS);
        ShowLists();
        // rbGG and rbGU share a parent and are auto-exclusive, so the two setChecked calls leave
        // exactly one checked.
        const bool unfavourable = IndustrialInfluenceUnfavourable(data);
        rbGG->setChecked(!unfavourable);
        rbGU->setChecked(unfavourable);
        Rows->Fill();
    }

    void Refresh() override
    {
        RecalculateClarifier(Dlg.DlgData());
        // Lists and rows are written again from the record after the recalculation.
        ShowLists();
        Rows->Fill();
        MsgBoxRSTS->setVisible(ShowPageTopics());
    }

private:
    // The lists as the record has them; selecting an item here runs no handler.
    void ShowLists()
    {
        const TData& data = Dlg.DlgData();
        const QSignalBlocker quietNT(cbxNT);
        // Order matters here: the tank type index is set first, then the scraper block's
        // visibility and item list follow from data.N.NT, and only then is the scraper index set.
        // Clearing the list drops the current index, which is why it is set last.
        cbxNT->setCurrentIndex(TankTypeItem(data));
        RTBlock->setVisible(ScraperListShown(data.N.NT));
        FillScraperList(data.N.NT);
        const QSignalBlocker quietRT(cbxRT);
        cbxRT->setCurrentIndex(ScraperItem(data));
    }

    // Item i is always t::ScraperTypes[i], for the first ScraperCount(tankType) entries; the
    // blocker keeps clear() and addItem from emitting index changes.
    void FillScraperList(std::uint8_t tankType)
    {
        const QSignalBlocker quiet(cbxRT);
        cbxRT->clear();
        for (int item = 0; item < ScraperCount(tankType); ++item)
            cbxRT->addItem(ToQString(t::ScraperTypes[item]));
    }

    void Connect()
    {
        // activated fires only on a user's choice, not on setCurrentIndex. ChooseTankType returns
        // the scraper index to select, and the list is refilled for the new type before that index
        // is set.
        ConnectGuarded(cbxNT, &QComboBox::activated, this, [this](int item) {
            const int scraper = ChooseTankType(Dlg.DlgData(), item);
            FillScraperList(Dlg.DlgData().N.NT);
            cbxRT->setCurrentIndex(scraper);
            ScraperChosen();
        });
        ConnectGuarded(cbxRT, &QComboBox::activated, this, [this](int item) {
            ChooseScraper(Dlg.DlgData(), item);
            ScraperChosen();
        });
        // Each handler acts only for the button being turned on, so one change calls
        // IndustrialInfluenceChosen once, not again for the button turned off.
        ConnectGuarded(rbGG, &QRadioButton::toggled, this, [this](bool on) {
            if (on) IndustrialInfluenceChosen(false);
        });
        ConnectGuarded(rbGU, &QRadioButton::toggled, this, [this](bool on) {
            if (on) IndustrialInfluenceChosen(true);
        });
    }

    void ScraperChosen()
    {
        // The dialog updates its pages before it is told the input changed.
        Dlg.UpdatePages();
        Dlg.InputChanged();
    }

    void IndustrialInfluenceChosen(bool unfavourable)
    {
        SetIndustrialInfluence(Dlg.DlgData(), unfavourable);
        Dlg.InputChanged();
    }

    TFieldRows* Rows;
    QComboBox* cbxNT = nullptr;
    QComboBox* cbxRT = nullptr;
    QWidget* RTBlock = nullptr;
    QRadioButton* rbGG = nullptr;
    QRadioButton* rbGU = nullptr;
    QScrollArea* MsgBoxRSTS = nullptr;
    QLabel* MsgRSTS = nullptr;
};

// --- Page 4 ------------------------------------------------------------------------------

// One tank type's sheet: its group, its message area and drawing.
struct TSheet {
    TFieldRows* Rows = nullptr;
    // The number of tanks, limited to 1 to 99 in NewGroup.
    QSpinBox* Count = nullptr;
    // The drawing with the three zone depth labels that Refresh writes through Depth(zone).
    TClarifierSketch* Sketch = nullptr;
    QScrollArea* Box = nullptr;
    QLabel* Msg = nullptr;
    // The drawing stands in the message area, which then stays when there are no messages.
    bool DrawingInBox = false;
    TVarFrame3* InletDiameter = nullptr;  // the row stating the required inlet diameter
    QLabel* TotalDepth = nullptr;         // the computed depths beside the drawing
    QLabel* InletDepth = nullptr;
    std::vector<QWidget*> Parts;  // shown together
};

class TPage04 : public TA131Page {
public:
    // Sheets 0, 1 and 2 are the circular, funnel and rectangular sheets; ShowSheet and Refresh
    // index Sheets with these positions. Each sheet's edits are attached to the dialog's Enter
    // handling, and its spin box writes the tank count into the record. Sheet 0 is shown until
    // Show picks one.
    TPage04(TA131Dlg& dlg, int index) : TA131Page(dlg, index)
    {
        CreateCircularSheet();
        CreateFunnelSheet();
        CreateRectangularSheet();
        for (TSheet& sheet : Sheets) {
            for (TVarFrame* frame : sheet.Rows->Frames()) Dlg.AttachEditEnter(frame->Edit);
            ConnectGuarded(sheet.Count, &QSpinBox::valueChanged, this, [this](int count) {
                SetTankCount(Dlg.DlgData(), count);
                Dlg.InputChanged();
            });
        }
        ShowSheet(0);
    }

    // A tank type outside the lists keeps the sheet and message area shown last.
    void Show() override
    {
        const TData& data = Dlg.DlgData();
        const std::optional<int> shown = GeometrySheet(data.N.NT);
        if (!shown) return;
        TSheet& sheet = ShowSheet(*shown);
        Dlg.SetMessageArea(sheet.Msg);
        // The spin box shows the count derived from data.N.a by TankCountShown.
        sheet.Count->setValue(TankCountShown(data.N.a));
        sheet.Rows->Fill();
    }

    void Refresh() override
    {
        RecalculateClarifier(Dlg.DlgData());
        const std::optional<TGeometryShown> shown = GeometryShown(Dlg.DlgData());
        if (!shown) return;
        // Only the sheet the geometry results name is refreshed; the hidden sheets keep their old
        // values.
        TSheet& sheet = Sheets[static_cast<std::size_t>(shown->Sheet)];
        sheet.Rows->Fill();
        for (int zone = 0; zone < 3; ++zone)
            sheet.Sketch->Depth(zone)->setText(ToQString(shown->ZoneDepths.at(zone)));
        // Only the funnel sheet has total and inlet depth labels, and only the circular sheet has
        // the inlet diameter row, so these steps are skipped for the other sheets.
        if (sheet.TotalDepth) {
            sheet.TotalDepth->setText(ToQString(shown->TotalDepth));
            sheet.InletDepth->setText(ToQString(shown->InletDepth));
        }
        if (sheet.InletDiameter) sheet.InletDiameter->SetHinweisVisible(shown->InletDiameterHint);
        // A sheet with its drawing in the message area keeps the area visible and hides only the
        // label when there are no messages; the other sheet hides the whole area.
        const bool messages = ShowPageTopics();
        if (!sheet.DrawingInBox) {
            sheet.Box->setVisible(messages);
            return;
        }
        sheet.Box->setVisible(true);
        sheet.Msg->setVisible(messages);
    }

private:
    // Each part of every sheet is shown only if that sheet's index equals shown: with 1, the
    // funnel group, drawing and message area appear and the other two sheets are hidden. shown
    // must be 0 to 2.
    TSheet& ShowSheet(int shown)
    {
        for (std::size_t i = 0; i < Sheets.size(); ++i)
            for (QWidget* part : Sheets[i].Parts) part->setVisible(static_cast<int>(i) == shown);
        return Sheets[static_cast<std::size_t>(shown)];
    }

    // The group with the number of tanks first, then the sheet's input rows.
    QWidget* NewGroup(TSheet& sheet, std::string_view title, const char* countName,
                      std::span<const TFieldSpec> fields)
    {
        // The parent of the group AddGroup returns goes into Parts, so hiding it hides the whole
        // group frame. The spin box starts without a parent; Captioned reparents it in CountBlock.
        QWidget* group = AddGroup(title);
        sheet.Rows = new TFieldRows(group, fields, Dlg);
        sheet.Count = new QSpinBox;
        sheet.Count->setObjectName(countName);
        sheet.Count->setRange(1, 99);
        sheet.Parts.push_back(group->parentWidget());
        return group;
    }

    // Set apart from the input row beside it, whose caption starts level with its own.
    QWidget* CountBlock(QWidget* group, const TSheet& sheet)
    {
        QWidget* block = Captioned(group, t::TankCount, sheet.Count, t::Prompt);
        // The right margin of 6 keeps the count block apart from the first input row.
        block->layout()->setContentsMargins(0, 0, 6, 0);
        return block;
    }

    // A message area holding the drawing over its message label.
    void NewDrawingArea(TSheet& sheet, const char* box, const char* label, bool links)
    {
        // The sketch goes above the message label, and the area is at least the sketch's height
        // plus DrawingAreaMargin tall, so a 200-pixel sketch gives 290.
        sheet.Box = Dlg.NewMessageArea(this, box, label, links);
        sheet.Msg = sheet.Box->findChild<QLabel*>(label);
        ContentAboveLabel(sheet.Box)->insertWidget(0, sheet.Sketch);
        sheet.DrawingInBox = true;
        sheet.Box->setMinimumHeight(sheet.Sketch->height() + DrawingAreaMargin);
        Body()->addWidget(sheet.Box, 1);
        sheet.Parts.push_back(sheet.Box);
    }

    void CreateCircularSheet()
    {
        TSheet& sheet = Sheets[0];
        // Four columns: the tank count and three input rows side by side.
        QWidget* group = NewGroup(sheet, t::GroupCircular, "edARund", CircularTankFields());
        const auto& frames = sheet.Rows->Frames();
        Grid(group, {CountBlock(group, sheet), frames[0], frames[1], frames[2]}, 4);
        sheet.Sketch = new TClarifierSketch(TTankSketch::Circular,
                                            {"stH1Rund", "stH23Rund", "stH4Rund"});
        // The static_cast relies on the frame named VarDEB being a TVarFrame3.
        sheet.InletDiameter = static_cast<TVarFrame3*>(sheet.Rows->Frame("VarDEB"));
        NewDrawingArea(sheet, "MsgBoxNBTiefe0", "MsgNBTiefe0", true);
    }

    // Six widgets in three columns give two rows. The drawing and the computed depths stand in
    // their own widget above a plain message area, so DrawingInBox stays false for this sheet.
    void CreateFunnelSheet()
    {
        TSheet& sheet = Sheets[1];
        QWidget* group = NewGroup(sheet, t::GroupFunnel, "edATricht", FunnelTankFields());
        const auto& frames = sheet.Rows->Frames();
        Grid(group, {CountBlock(group, sheet), frames[0], frames[1], frames[2], frames[3],
                     frames[4]}, 3);

        auto* drawing = new QWidget(this);
        sheet.Sketch = new TClarifierSketch(TTankSketch::Funnel,
                                            {"stH1Trichter", "stH23Trichter", "stH4Trichter"},
                                            drawing);
        sheet.TotalDepth = RichLabel(drawing, "", "stHgesTr");
        sheet.InletDepth = RichLabel(drawing, "", "stHeinlTr");
        auto* depths = new QGridLayout;
        depths->addWidget(RichLabel(drawing, t::TotalDepth), 0, 0);
        depths->addWidget(sheet.TotalDepth, 0, 1, Qt::AlignRight);
        depths->addWidget(RichLabel(drawing, t::UnitM), 0, 2);
        depths->addWidget(RichLabel(drawing, t::InletDepth), 1, 0);
        depths->addWidget(sheet.InletDepth, 1, 1, Qt::AlignRight);
        depths->addWidget(RichLabel(drawing, t::UnitM), 1, 2);
        depths->setRowStretch(2, 1);
        auto* row = new QHBoxLayout(drawing);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(sheet.Sketch);
        row->addLayout(depths);
        row->addStretch(1);
        Body()->addWidget(drawing);
        sheet.Parts.push_back(drawing);

        sheet.Box = Dlg.NewMessageArea(this, "MsgBoxNBTiefe1", "MsgNBTiefe1", true);
        sheet.Msg = sheet.Box->findChild<QLabel*>("MsgNBTiefe1");
        Body()->addWidget(sheet.Box, 1);
        sheet.Parts.push_back(sheet.Box);
    }

    // Like the circular sheet but without the inlet diameter row; its message area is created with
    // links set to false.
    void CreateRectangularSheet()
    {
        TSheet& sheet = Sheets[2];
        QWidget* group = NewGroup(sheet, t::GroupRectangular, "edARect", RectangularTankFields());
        const auto& frames = sheet.Rows->Frames();
        Grid(group, {CountBlock(group, sheet), frames[0], frames[1], frames[2]}, 4);
        sheet.Sketch = new TClarifierSketch(TTankSketch::Rectangular,
                                            {"stH1Rect", "stH23Rect", "stH4Rect"});
        NewDrawingArea(sheet, "MsgBoxNBTiefe2", "MsgNBTiefe2", false);
    }

    std::array<TSheet, 3> Sheets;
};

// --- Page 5 ------------------------------------------------------------------------------

class TPage05 : public TA131Page {
public:
    // The six input rows sit in three columns, two rows deep; the results table is placed inside
    // the message area, above its label.
    TPage05(TA131Dlg& dlg, int index)
        : TA131Page(dlg, index), Rows(new TFieldRows(this, InletStructureFields(), dlg))
    {
        QWidget* inputs = AddGroup(t::GroupInputs);
        const auto& frames = Rows->Frames();
        Grid(inputs, {frames[0], frames[1], frames[2], frames[3], frames[4], frames[5]}, 3);
        Rows->Frame("VarLSNB")->Edit->setToolTip(ToQString(t::SlotShareHint));

        MsgBoxEinlauf = Dlg.NewMessageArea(this, "MsgBoxEinlauf", "MsgEinlauf", false);
        MsgEinlauf = MsgBoxEinlauf->findChild<QLabel*>("MsgEinlauf");
        QVBoxLayout* column = ContentAboveLabel(MsgBoxEinlauf);
        QWidget* content = column->parentWidget();
        auto* results = new QGridLayout;
        QLabel* heading = RichLabel(content, t::ResultHeading);
        heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
        results->addWidget(heading, 0, 0, 1, 3);
        lb_LDE = RichLabel(content, "", "lb_LDE");
        // Each row holds a caption widget, the object name of its value label and its unit. The
        // diameter row's caption is lb_LDE, whose text comes from DiameterLabel on Refresh, and
        // the Froude number has no unit.
        const std::array<std::tuple<QWidget*, const char*, std::string_view>, 5> rows = {{
            {RichLabel(content, t::InletVolume), "st_VEB", t::UnitM3Lower},
            {lb_LDE, "st_DEB", t::UnitM},
            {RichLabel(content, t::InletPower), "st_PEB", t::UnitNms},
            {RichLabel(content, t::ShearRate), "st_GEB", t::UnitPerSecond},
            {RichLabel(content, t::FroudeNumber), "st_Frd", ""},
        }};
        // Row k's value label is kept as Values[k] and placed in grid row k + 1, under the
        // heading.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const auto& [caption, valueName, unit] = rows[row];
            QLabel* value = RichLabel(content, "", valueName);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setMinimumWidth(70);
            Values[row] = value;
            const int line = static_cast<int>(row) + 1;
            results->addWidget(caption, line, 0);
            results->addWidget(value, line, 1);
            results->addWidget(RichLabel(content, unit), line, 2);
        }
        results->setColumnStretch(3, 1);
        column->insertLayout(0, results);
        Body()->addWidget(MsgBoxEinlauf, 1);
    }

    void Show() override
    {
        Dlg.SetMessageArea(MsgEinlauf);
        Rows->Fill();
    }

    void Refresh() override
    {
        RecalculateClarifier(Dlg.DlgData());
        Rows->Fill();
        const TInletResults results = InletResults(Dlg.DlgData());
        lb_LDE->setText(ToQString(results.DiameterLabel));
        // The order must match the rows built in the constructor: volume, diameter, power, shear,
        // Froude.
        const std::array<const std::string*, 5> texts = {&results.Volume, &results.Diameter,
                                                         &results.Power, &results.Shear,
                                                         &results.Froude};
        for (std::size_t row = 0; row < texts.size(); ++row)
            Values[row]->setText(ToQString(*texts[row]));
        // The area stays visible because the results live in it; only the message label follows
        // ShowPageTopics.
        MsgBoxEinlauf->setVisible(true);
        MsgEinlauf->setVisible(ShowPageTopics());
    }

private:
    TFieldRows* Rows;
    QLabel* lb_LDE = nullptr;
    std::array<QLabel*, 5> Values{};
    QScrollArea* MsgBoxEinlauf = nullptr;
    QLabel* MsgEinlauf = nullptr;
};

}  // namespace

// Index 3 gives the tank-type page, 4 the geometry page, and any other index the inlet page.
TA131Page* NewClarifierPage(TA131Dlg& dlg, int index)
{
    switch (index) {
    case 3: return new TPage03(dlg, index);
    case 4: return new TPage04(dlg, index);
    default: return new TPage05(dlg, index);
    }
}

}  // namespace tolvar
