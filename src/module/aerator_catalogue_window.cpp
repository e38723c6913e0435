/*
 * Implements the aerator catalogue window: a table of records on the left and, on the right, a
 * form for the current record over a navigator bar. The table reads the catalogue's data set
 * through TDataSetModel; ShowRecord loads the data set's current record into the form, and
 * PostRecord writes the form back through the catalogue only when it was edited. Every move to
 * another record, by the navigator, by a table row or by closing, posts pending edits first and
 * then moves and reloads. Record numbers of the data set start at 1, table rows at 0. The window
 * lives as a direct child of its A 131 dialog and is found again by object name.
 */
#include "module/aerator_catalogue_window.h"

#include <optional>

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

// In the order of f::DimensionFields and of the dimension rows built from them.
constexpr std::string_view DimensionCaptions[] = {t::Length, t::Width, t::Diameter};
// Indexed by TNavigate value, in the order First, Prior, Next, Last, Insert, Delete, Post handled
// by Navigate.
constexpr const char* NavigatorSymbols[] = {"|◀", "◀", "▶", "▶|", "+", "−", "✓"};

}  // namespace

// Qt::Window makes it a separate top-level window while still owned by its parent; the table shows
// only the designation column.
TDlgBel::TDlgBel(TAeratorCatalogue& catalogue, QWidget* parent)
    : QWidget(parent, Qt::Window),
      FCatalogue(catalogue),
      FModel(new TDataSetModel(catalogue.Table(),
                               {{std::string(f::BEZ), std::string(t::Designation)}}, this))
{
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

    // Row r is record number r+1; the handler returns when that record is already current, which
    // is the case when ShowRecord itself moves the table's row, so loading a record does not post
    // and reload again.
    ConnectGuarded(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   [this](const QModelIndex& current, const QModelIndex&) {
                       TDataSet& dB = FCatalogue.Table();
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
    // Designations are limited to 255 characters.
    edBEZ->setMaxLength(255);
    DBComboBox1 = new QComboBox(general);
    DBComboBox1->setObjectName("DBComboBox1");
    for (const TAeratorType& type : AeratorTypes()) DBComboBox1->addItem(ToQString(type.Name));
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
        FDimensions[i]->setObjectName(ToQString(f::DimensionFields[i]));
        row->addWidget(RichLabel(FDimensionRows[i], DimensionCaptions[i]), 1);
        row->addWidget(FDimensions[i]);
        row->addWidget(RichLabel(FDimensionRows[i], t::UnitMm));
        dimensionColumn->addWidget(FDimensionRows[i]);
    }
    dimensionColumn->addStretch(1);
    pageGrid->addWidget(dimensions, 0, 0);
    // Three load groups with three edits each; FPoints[3*g+k] is edit k of group g, so the
    // pressure loss of group 1 is FPoints[5].
    for (std::size_t g = 0; g < 3; ++g) {
        auto* group = new QGroupBox(ToQString(t::LoadGroups[g]), FTypePage);
        auto* grid = new QGridLayout(group);
        const std::string_view captions[] = {t::AirFlow, t::SpecificTransfer, t::PressureLoss};
        for (std::size_t k = 0; k < 3; ++k) {
            TEditFloat*& edit = FPoints[3 * g + k];
            edit = new TEditFloat(group);
            // Room for the value when a longer unit of another type narrows the column.
            edit->setMinimumWidth(70);
            edit->setObjectName(ToQString(f::PointFields[3 * g + k]));
            grid->addWidget(RichLabel(group, captions[k]), static_cast<int>(k), 0);
            grid->addWidget(edit, static_cast<int>(k), 1);
            // Row 1 carries the specific transfer unit and the others hPa; the air-flow label of
            // row 0 is kept so ShowType can put in the unit of the chosen type.
            QLabel* unit = RichLabel(group, k == 1 ? t::UnitSpecificTransfer : t::UnitHpa);
            if (k == 0) FAirFlowUnits[g] = unit;
            grid->addWidget(unit, static_cast<int>(k), 2);
        }
        const int index = static_cast<int>(g) + 1;
        // With index g+1 the groups go to cells (0,1), (1,0) and (1,1), beside the dimensions at
        // (0,0), giving a 2 by 2 layout.
        pageGrid->addWidget(group, index / 2, index % 2);
    }
    column->addWidget(FTypePage);
    column->addStretch(1);

    // textEdited fires only on the user's typing, not on setText, so loading a record does not
    // mark the form changed.
    ConnectGuarded(edBEZ, &QLineEdit::textEdited, this, &TDlgBel::MarkChanged);
    // A new type marks the form changed and shows that type's dimension rows and unit at once.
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
    // The loop index doubles as the TNavigate value the button sends.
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

void TDlgBel::Reload()
{
    // Reloads the table and the form for a catalogue changed from outside this window.
    FModel->Reload();
    ShowRecord();
}

void TDlgBel::Navigate(TNavigate action)
{
    // Posted before moving, so edits are stored with the record they were typed into.
    PostRecord();
    TDataSet& dB = FCatalogue.Table();
    switch (action) {
    case First: dB.First(); break;
    case Prior: dB.MoveBy(-1); break;
    case Next: dB.MoveBy(1); break;
    // Moving forward by the record count is at least the distance from any record to the final
    // one.
    case Last: dB.MoveBy(static_cast<long>(dB.RecordCount())); break;
    case Insert: FCatalogue.Insert(); break;
    case Delete: FCatalogue.Delete(); break;
    // Post needs nothing more here, as PostRecord above has already written the form.
    case Post:
    case NavigateCount: break;
    }
    FModel->Reload();
    ShowRecord();
}

void TDlgBel::ShowRecord()
{
    // Cleared first, so the values loaded below do not count as edits.
    FFormChanged = false;
    const std::optional<TAeratorEntry> entry = FCatalogue.Current();
    edBEZ->setEnabled(entry.has_value());
    DBComboBox1->setEnabled(entry.has_value());
    // With no current record the general inputs are disabled and emptied and the type page is
    // hidden.
    if (!entry) {
        edBEZ->clear();
        DBComboBox1->setCurrentIndex(-1);
        ShowType(-1);
        return;
    }
    edBEZ->setText(ToQString(entry->Designation));
    // A record without a type gives -1: no combo selection and a hidden type page.
    const int type = entry->Type.value_or(-1);
    DBComboBox1->setCurrentIndex(type);
    for (std::size_t i = 0; i < FDimensions.size(); ++i) FDimensions[i]->SetValue(entry->Dimensions[i]);
    for (std::size_t i = 0; i < FPoints.size(); ++i) FPoints[i]->SetValue(entry->Points[i]);
    ShowType(type);
    // RecNo counts from 1, rows from 0; the row is set only when it differs, so the row handler is
    // not triggered needlessly.
    const QModelIndex current = FModel->index(static_cast<int>(FCatalogue.Table().RecNo()) - 1, 0);
    if (FGrid->currentIndex() != current) FGrid->setCurrentIndex(current);
}

void TDlgBel::ShowType(int type)
{
    FTypePage->setVisible(type >= 0);
    if (type < 0) return;
    const TAeratorType& shown = AeratorTypes()[static_cast<std::size_t>(type)];
    for (std::size_t i = 0; i < FDimensionRows.size(); ++i)
        FDimensionRows[i]->setVisible(shown.Dimensions[i]);
    for (QLabel* unit : FAirFlowUnits) unit->setText(ToQString(shown.AirFlowUnit));
}

void TDlgBel::PostRecord()
{
    // Nothing is written for an unedited form or an empty table.
    if (!FFormChanged || FCatalogue.Table().IsEmpty()) return;
    FFormChanged = false;
    TAeratorEntry entry;
    entry.Designation = edBEZ->text().toStdString();
    // None for a type the list does not know, which then stays.
    if (DBComboBox1->currentIndex() >= 0) entry.Type = DBComboBox1->currentIndex();
    for (std::size_t i = 0; i < FDimensions.size(); ++i) {
        // Each edit is validated before its value is read, so a value still being typed is taken
        // as well.
        FDimensions[i]->Validate();
        entry.Dimensions[i] = static_cast<double>(FDimensions[i]->Value());
    }
    for (std::size_t i = 0; i < FPoints.size(); ++i) {
        FPoints[i]->Validate();
        entry.Points[i] = static_cast<double>(FPoints[i]->Value());
    }
    FCatalogue.Post(entry);
    // Reloaded so a changed designation shows in the table at once.
    FModel->Reload();
}

// A catalogue that could not be read is reported when the window first shows it.
void TDlgBel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RunGuarded(this, [this] {
        // A pending read message is thrown as EUserError inside RunGuarded, which gets the
        // exception out of showEvent.
        if (const auto message = FCatalogue.TakeReadMessage()) throw EUserError(*message);
    });
}

void TDlgBel::closeEvent(QCloseEvent* event)
{
    RunGuarded(this, [this] {
        // Pending edits are posted before the catalogue is closed.
        PostRecord();
        FCatalogue.Close();
    });
    event->accept();
}

namespace {

TDlgBel* ExistingAeratorWindow(TA131Dlg& dlg)
{
    // Found by the object name the constructor sets, among the dialog's direct children only.
    return dlg.findChild<TDlgBel*>("DlgBel", Qt::FindDirectChildrenOnly);
}

}  // namespace

TDlgBel& AeratorWindow(TA131Dlg& dlg)
{
    if (TDlgBel* window = ExistingAeratorWindow(dlg)) return *window;
    // Created with the dialog as parent, so Qt deletes it with the dialog and the next call finds
    // the same window.
    return *new TDlgBel(dlg.Session().EditAerators(), &dlg);
}

void ReloadAeratorWindow(TA131Dlg& dlg)
{
    // Without an open window there is nothing to reload.
    if (TDlgBel* window = ExistingAeratorWindow(dlg)) window->Reload();
}

}  // namespace tolvar
