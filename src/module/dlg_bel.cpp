/*
 * Edits the aerator catalogue held in the data set dB one record at a time. A grid lists the
 * designations through FModel, and a form beside it holds the current record's designation, type,
 * dimensions and three operating points. User edits only set FFormChanged. PostRecord writes the
 * form into dB before any move, navigator action or save, and ShowRecord fills the form and keeps
 * the grid's row on the current record. FWriteOnClose decides whether closing writes the catalogue
 * back to the file that Init read.
 */
#include "module/dlg_bel.h"

#include <filesystem>
#include <utility>

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/data_set_model.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/help_request.h"
#include "module/qt_string.h"
#include "module/rich_label.h"
#include "platform/error.h"
#include "resources/texts.h"
#include "session/aerator_catalogue.h"

namespace tolvar {
namespace {

namespace t = texts::aerators;
namespace f = aerator;

// Parallel to DimensionCaptions and to the columns of TypeDimensions, so index i is the same
// dimension in each of them and in FDimensions and FDimensionRows.
constexpr std::string_view DimensionFields[] = {f::Lbel, f::Bbel, f::Dbel};
constexpr std::string_view DimensionCaptions[] = {t::Length, t::Width, t::Diameter};
// Which dimensions each type shows: length, width, diameter.
constexpr bool TypeDimensions[6][3] = {{true, false, true},  {false, false, true},
                                       {true, true, false},  {true, true, false},
                                       {true, true, false},  {true, false, true}};
// The operating points in the order of the groups: largest, mean, smallest load.
constexpr std::string_view PointFields[] = {f::qMAX,     f::ssotrMAX,    f::dpMAX,
                                            f::qMITTEL,  f::ssotrMITTEL, f::dpMITTEL,
                                            f::qMIN,     f::ssotrMIN,    f::dpMIN};
// One symbol per TNavigate action below NavigateCount, in enum order, because CreateNavigator
// indexes this array by the action's value.
constexpr const char* NavigatorSymbols[] = {"|◀", "◀", "▶", "▶|", "+", "−", "✓"};

}  // namespace

TDlgBel::TDlgBel(QWidget* parent)
    : QWidget(parent, Qt::Window),
      dB("dB", AeratorCatalogueFields()),
      FModel(new TDataSetModel(dB, {{std::string(f::BEZ), std::string(t::Designation)}}, this))
{
    // ExistingAeratorWindow finds this window again under the dialog by this object name.
    setObjectName("DlgBel");
    setWindowTitle(ToQString(t::WindowCaption));
    AddHelpKey(this, "DlgBel");
    FGrid = new QTableView(this);
    FGrid->setObjectName("DBGrid1");
    FGrid->setModel(FModel);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    FGrid->verticalHeader()->hide();
    FGrid->setMinimumWidth(220);

    auto* right = new QVBoxLayout;
    right->addWidget(CreateForm(), 1);
    right->addWidget(CreateNavigator());
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(FGrid);
    layout->addLayout(right, 1);

    // The grid's row is zero-based and RecNo is one-based, so row 2 is record 3. The early return
    // skips the row that is already the current record, which also covers ShowRecord moving the
    // grid itself. Otherwise the form is posted into the record being left before the data set
    // moves.
    ConnectGuarded(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   [this](const QModelIndex& current, const QModelIndex&) {
                       if (!current.isValid() ||
                           static_cast<std::size_t>(current.row()) + 1 == dB.RecNo())
                           return;
                       PostRecord();
                       dB.SetRecNo(static_cast<std::size_t>(current.row()) + 1);
                       ShowRecord();
                   });
    ShowRecord();
}

QWidget* TDlgBel::CreateForm()
{
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);

    auto* general = new QGroupBox(ToQString(t::GroupGeneral), form);
    edBEZ = new QLineEdit(general);
    edBEZ->setObjectName("edBEZ");
    edBEZ->setMaxLength(255);
    DBComboBox1 = new QComboBox(general);
    DBComboBox1->setObjectName("DBComboBox1");
    // ShowRecord sets the combo to AeratorTypeIndex's result, so the item order is the one that
    // index refers to.
    for (const std::string_view type : AeratorTypes()) DBComboBox1->addItem(ToQString(type));
    auto* generalGrid = new QGridLayout(general);
    generalGrid->addWidget(RichLabel(general, t::Designation), 0, 0);
    generalGrid->addWidget(edBEZ, 0, 1);
    generalGrid->addWidget(RichLabel(general, t::Type), 1, 0);
    generalGrid->addWidget(DBComboBox1, 1, 1);
    column->addWidget(general);

    FTypePage = new QWidget(form);
    FTypePage->setObjectName("TypePage");
    auto* pageGrid = new QGridLayout(FTypePage);
    pageGrid->setContentsMargins(0, 0, 0, 0);
    auto* dimensions = new QGroupBox(ToQString(t::GroupDimensions), FTypePage);
    auto* dimensionColumn = new QVBoxLayout(dimensions);
    for (std::size_t i = 0; i < FDimensions.size(); ++i) {
        FDimensionRows[i] = new QWidget(dimensions);
        auto* row = new QHBoxLayout(FDimensionRows[i]);
        row->setContentsMargins(0, 0, 0, 0);
        FDimensions[i] = new TEditFloat(FDimensionRows[i]);
        FDimensions[i]->setObjectName(ToQString(DimensionFields[i]));
        row->addWidget(RichLabel(FDimensionRows[i], DimensionCaptions[i]), 1);
        row->addWidget(FDimensions[i]);
        row->addWidget(RichLabel(FDimensionRows[i], t::UnitMm));
        dimensionColumn->addWidget(FDimensionRows[i]);
    }
    dimensionColumn->addStretch(1);
    pageGrid->addWidget(dimensions, 0, 0);
    // Load group g owns FPoints[3g] to FPoints[3g+2] in PointFields order: air flow, specific
    // transfer, then pressure loss. For g=1, the mean load, the pressure loss is FPoints[5], field
    // dpMITTEL.
    for (std::size_t g = 0; g < 3; ++g) {
        auto* group = new QGroupBox(ToQString(t::LoadGroups[g]), FTypePage);
        auto* grid = new QGridLayout(group);
        const std::string_view captions[] = {t::AirFlow, t::SpecificTransfer, t::PressureLoss};
        for (std::size_t k = 0; k < 3; ++k) {
            TEditFloat*& edit = FPoints[3 * g + k];
            edit = new TEditFloat(group);
            edit->setObjectName(ToQString(PointFields[3 * g + k]));
            grid->addWidget(RichLabel(group, captions[k]), static_cast<int>(k), 0);
            grid->addWidget(edit, static_cast<int>(k), 1);
            // The first row's unit label is a placeholder, because ShowType replaces each
            // FAirFlowUnits text with the air-flow unit of the shown type.
            QLabel* unit = RichLabel(group, k == 1 ? t::UnitSpecificTransfer : t::UnitHpa);
            if (k == 0) FAirFlowUnits[g] = unit;
            grid->addWidget(unit, static_cast<int>(k), 2);
        }
        // Puts the groups after the dimensions box in a two-column grid. g=0 gives index 1, which
        // is row 0, column 1. g=1 goes to row 1, column 0, and g=2 to row 1, column 1.
        const int index = static_cast<int>(g) + 1;
        pageGrid->addWidget(group, index / 2, index % 2);
    }
    column->addWidget(FTypePage);
    column->addStretch(1);

    // textEdited and activated fire only for the user's own input, not for ShowRecord's setText or
    // setCurrentIndex, so filling the form never marks it changed.
    ConnectGuarded(edBEZ, &QLineEdit::textEdited, this, &TDlgBel::MarkChanged);
    ConnectGuarded(DBComboBox1, &QComboBox::activated, this, [this](int type) {
        MarkChanged();
        ShowType(type);
    });
    for (TEditFloat* edit : FDimensions)
        ConnectGuarded(edit, &QLineEdit::textEdited, this, &TDlgBel::MarkChanged);
    for (TEditFloat* edit : FPoints)
        ConnectGuarded(edit, &QLineEdit::textEdited, this, &TDlgBel::MarkChanged);
    return form;
}

QWidget* TDlgBel::CreateNavigator()
{
    auto* bar = new QWidget(this);
    bar->setObjectName("DBNavigator1");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (int action = 0; action < NavigateCount; ++action) {
        auto* button = new QToolButton(bar);
        button->setText(QString::fromUtf8(NavigatorSymbols[action]));
        button->setToolTip(ToQString(t::NavigatorHints[action]));
        button->setObjectName(QStringLiteral("nav%1").arg(action));
        ConnectGuarded(button, &QToolButton::clicked, this,
                       [this, action] { Navigate(static_cast<TNavigate>(action)); });
        row->addWidget(button);
    }
    row->addStretch(1);
    return bar;
}

// Clearing FFormChanged before showing the new catalogue drops the form's unposted edits. After a
// failed load, FWriteOnClose stays false until an insert, delete or posted edit sets it, so
// closing does not overwrite the file. The message is returned and also kept for showEvent.
std::optional<std::string> TDlgBel::Init(const std::string& fileName)
{
    FFileName = fileName;
    FLoadMessage = LoadAeratorCatalogue(dB, fileName);
    FWriteOnClose = !FLoadMessage;
    FFormChanged = false;
    FModel->Reload();
    ShowRecord();
    return FLoadMessage;
}

// Posting first keeps the edits of the record being left, whichever action follows.
void TDlgBel::Navigate(TNavigate action)
{
    PostRecord();
    switch (action) {
    case First: dB.First(); break;
    case Prior: dB.MoveBy(-1); break;
    case Next: dB.MoveBy(1); break;
    // A step of RecordCount is never smaller than the distance from the current position to the
    // last record.
    case Last: dB.MoveBy(static_cast<long>(dB.RecordCount())); break;
    case Insert:
        // The new aerator is posted at once, so it appears in the list before any field is typed.
        // CalcAeratorFields then runs, as after every post.
        dB.Append();
        dB.Post();
        CalcAeratorFields(dB);
        FWriteOnClose = true;
        break;
    case Delete:
        if (dB.IsEmpty()) return;
        dB.Delete();
        FWriteOnClose = true;
        break;
    case Post:
    case NavigateCount: break;
    }
    FModel->Reload();
    ShowRecord();
}

void TDlgBel::ShowRecord()
{
    const bool any = !dB.IsEmpty();
    edBEZ->setEnabled(any);
    DBComboBox1->setEnabled(any);
    FFormChanged = false;
    if (!any) {
        edBEZ->clear();
        DBComboBox1->setCurrentIndex(-1);
        ShowType(-1);
        return;
    }
    edBEZ->setText(ToQString(dB.FieldByName(f::BEZ).AsString()));
    // A BAUFORM text that AeratorTypeIndex does not know gives -1. The combo then shows no type
    // and the type page stays hidden.
    const int type = AeratorTypeIndex(dB.FieldByName(f::BAUFORM).AsString()).value_or(-1);
    DBComboBox1->setCurrentIndex(type);
    for (std::size_t i = 0; i < FDimensions.size(); ++i)
        FDimensions[i]->SetValue(dB.FieldByName(DimensionFields[i]).AsFloat());
    for (std::size_t i = 0; i < FPoints.size(); ++i)
        FPoints[i]->SetValue(dB.FieldByName(PointFields[i]).AsFloat());
    ShowType(type);
    // Record 1 is grid row 0. The index is set only when it differs, so an unchanged row causes no
    // selection change.
    const QModelIndex current = FModel->index(static_cast<int>(dB.RecNo()) - 1, 0);
    if (FGrid->currentIndex() != current) FGrid->setCurrentIndex(current);
}

void TDlgBel::ShowType(int type)
{
    // A negative type hides the whole type page. For a known type, row t of TypeDimensions picks
    // the rows: type 0 shows length and diameter, and type 1 only the diameter.
    FTypePage->setVisible(type >= 0);
    if (type < 0) return;
    const auto t = static_cast<std::size_t>(type);
    for (std::size_t i = 0; i < FDimensionRows.size(); ++i)
        FDimensionRows[i]->setVisible(TypeDimensions[t][i]);
    for (QLabel* unit : FAirFlowUnits) unit->setText(ToQString(t::AirFlowUnits[t]));
}

void TDlgBel::PostRecord()
{
    // Only a form the user changed is written, and never into an empty catalogue.
    if (!FFormChanged || dB.IsEmpty()) return;
    FFormChanged = false;
    // Validate confirms each typed text into its Value(), which otherwise holds only the last
    // confirmed number. A refused text throws EUserError before the record is touched.
    for (TEditFloat* edit : FDimensions) edit->Validate();
    for (TEditFloat* edit : FPoints) edit->Validate();
    dB.Edit();
    dB.FieldByName(f::BEZ).SetAsString(edBEZ->text().toStdString());
    // A type the list does not know stays as it is until another is chosen.
    if (DBComboBox1->currentIndex() >= 0)
        dB.FieldByName(f::BAUFORM).SetAsString(DBComboBox1->currentText().toStdString());
    for (std::size_t i = 0; i < FDimensions.size(); ++i)
        dB.FieldByName(DimensionFields[i]).SetAsFloat(static_cast<double>(FDimensions[i]->Value()));
    for (std::size_t i = 0; i < FPoints.size(); ++i)
        dB.FieldByName(PointFields[i]).SetAsFloat(static_cast<double>(FPoints[i]->Value()));
    // After the post, FWriteOnClose marks the catalogue for saving. The model reloads so that a
    // changed designation shows in the list.
    dB.Post();
    CalcAeratorFields(dB);
    FWriteOnClose = true;
    FModel->Reload();
}

void TDlgBel::SaveFile()
{
    PostRecord();
    // Nothing is written without a file name, or while neither the load succeeded nor anything
    // changed. A failed save surfaces as EUserError.
    if (FFileName.empty() || !FWriteOnClose) return;
    if (const auto message = SaveAeratorCatalogue(dB, FFileName)) throw EUserError(*message);
}

void TDlgBel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // std::exchange empties FLoadMessage, so the load error is reported on one show only.
    if (const auto message = std::exchange(FLoadMessage, std::nullopt))
        ReportError(this, std::make_exception_ptr(EUserError(*message)));
}

void TDlgBel::closeEvent(QCloseEvent* event)
{
    // RunGuarded reports a failed save, and the window closes either way.
    RunGuarded(this, [this] { SaveFile(); });
    event->accept();
}

namespace {

// Only a direct child of the dialog named "DlgBel" counts, which is the name the constructor sets.
TDlgBel* ExistingAeratorWindow(TA131Dlg& dlg)
{
    return dlg.findChild<TDlgBel*>("DlgBel", Qt::FindDirectChildrenOnly);
}

// The page that offers the aerators stays quiet; the window tells what went wrong.
void ReadCatalogueInto(TDlgBel& window, const TA131Dlg& dlg)
{
    (void)window.Init(
        (std::filesystem::path(dlg.Session().TemplPath()) / AeratorCatalogueFileName).string());
}

}  // namespace

// Makes the window on the first request, as a child of the dialog, and reads the catalogue from
// the session's template path into it. Later calls return the same window without reading again.
TDlgBel& AeratorWindow(TA131Dlg& dlg)
{
    if (TDlgBel* window = ExistingAeratorWindow(dlg)) return *window;
    auto* window = new TDlgBel(&dlg);
    ReadCatalogueInto(*window, dlg);
    return *window;
}

void ReadAeratorCatalogue(TA131Dlg& dlg)
{
    // A window not yet made reads the catalogue when it is made.
    if (TDlgBel* window = ExistingAeratorWindow(dlg)) ReadCatalogueInto(*window, dlg);
}

}  // namespace tolvar
