/*
 * Builds the compressor list window (the catalogue in a read-only grid, a hint and an add button)
 * and a modal dialog that edits one selected compressor, plus the dialog actions that open them.
 * ShowCompressorList finds or makes the single list window as a child of the dialog, sets its
 * Conditions and OnPostSelection, then shows and refreshes it. Refresh has the session recalculate
 * the catalogue for Conditions before the model reloads. Picking a grid row makes that catalogue
 * record the session's current one, and the add button then runs OnPostSelection. hideEvent clears
 * that callback, so the list adds only while it is open for an edit. BtnEditVerdClick runs
 * TDlgEditVerd and stores its values.
 */
#include "module/compressor_list_window.h"

#include <QDialogButtonBox>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "module/a131_dlg.h"
#include "module/data_set_model.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/help_request.h"
#include "module/qt_string.h"
#include "module/var_frame.h"
#include "module/window_placement.h"
#include "resources/texts.h"
#include "data/compressor_tables.h"

namespace tolvar {
namespace {

namespace t = texts::aerators;

// Widths of the manufacturer, type and air volume columns, in the order the model is given them;
// the constructor's loop reads exactly these three.
constexpr int ListWidths[] = {180, 75, 75};

// A three-part input row named `name`, with caption, unit and hint set from texts.
TVarFrame3* Row(QWidget* parent, const char* name, std::string_view caption,
                std::string_view unit, const QString& hint)
{
    auto* row = new TVarFrame3(parent);
    row->setObjectName(name);
    row->SetBezeichnung(ToQString(caption));
    row->SetEinheit(ToQString(unit));
    row->SetHinweis(hint);
    return row;
}

}  // namespace

// Manufacturer and type columns get an empty title and so show the field's display label; only the
// air volume column has its own heading.
TDlgVerd::TDlgVerd(TA131Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      FSession(session),
      FModel(new TDataSetModel(session.CompressorCatalogue(),
                               {{std::string(blowers::Hersteller), {}},
                                {std::string(blowers::Typ), {}},
                                {std::string(blowers::Q), std::string(t::ColumnQ)}},
                               this)),
      FGrid(new QTableView(this)),
      FHint(new QLabel(this)),
      FAdd(new QPushButton(ToQString(t::Add), this))
{
    setObjectName("DlgVerd");
    setWindowTitle(ToQString(t::ListCaption));
    // What it adds goes into the edit under way, which must not end while the list is open.
    setWindowModality(Qt::ApplicationModal);
    AddHelpKey(this, "DlgVerd");
    FGrid->setObjectName("DBGrid1");
    FGrid->setModel(FModel);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    for (int c = 0; c < 3; ++c) FGrid->setColumnWidth(c, ListWidths[c]);
    FHint->setObjectName("lblHint");
    FHint->setWordWrap(true);
    FHint->hide();
    FAdd->setObjectName("BtnAdd");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FAdd);
    auto* column = new QVBoxLayout(this);
    column->addWidget(FGrid, 1);
    column->addWidget(FHint);
    column->addLayout(buttons);
    resize(420, 360);

    ConnectGuarded(FAdd, &QPushButton::clicked, this, &TDlgVerd::BtnAddClick);
    // The grid row is the catalogue's record index, passed to the session as the selected
    // compressor. An invalid index, such as after a model reset, selects nothing.
    ConnectGuarded(FGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   [this](const QModelIndex& current, const QModelIndex&) {
                       if (current.isValid())
                           FSession.SelectCatalogueCompressor(
                               static_cast<std::size_t>(current.row()));
                   });
}

void TDlgVerd::Refresh()
{
    // An empty hint hides the label, so the grid takes the space.
    const QString hint = ToQString(ListConditionsHint(Conditions));
    FHint->setText(hint);
    FHint->setVisible(!hint.isEmpty());
    // The session recalculates first, then the model resets, so the grid reads the new air volumes
    // rather than the old ones.
    FSession.RefreshCompressorCatalogue(Conditions);
    FModel->Reload();
    const TDataSet& catalogue = FSession.CompressorCatalogue();
    // RecNo counts from 1 and grid rows from 0; record 3, for example, becomes row 2. An empty
    // catalogue leaves the grid without a current row.
    if (!catalogue.IsEmpty())
        FGrid->setCurrentIndex(FModel->index(static_cast<int>(catalogue.RecNo()) - 1, 0));
}

void TDlgVerd::BtnAddClick()
{
    // Without a callback, or with nothing in the catalogue to add, the click does nothing.
    if (OnPostSelection && !FSession.CompressorCatalogue().IsEmpty()) OnPostSelection();
}

void TDlgVerd::showEvent(QShowEvent* event)
{
    // The button is enabled only when the list was opened for adding.
    FAdd->setEnabled(static_cast<bool>(OnPostSelection));
    // Each time the list appears, the air volumes are recalculated for the conditions set just
    // before.
    RunGuarded(this, [this] { Refresh(); });
    QWidget::showEvent(event);
}

// Closed, the list adds nothing until it is opened again for an edit.
void TDlgVerd::hideEvent(QHideEvent* event)
{
    // Spontaneous hides come from the window system, such as minimizing, and keep the callback. A
    // close or hide by the program ends the adding.
    if (!event->spontaneous()) OnPostSelection = nullptr;
    QWidget::hideEvent(event);
}

// A window that is no dialog has no Esc of its own; without a title bar it would be the only
// way to close it.
void TDlgVerd::keyPressEvent(QKeyEvent* event)
{
    // Other keys, and Esc with a modifier, get the usual handling.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    close();
}

TDlgEditVerd::TDlgEditVerd(const TDataSet& selected, QWidget* parent) : QDialog(parent)
{
    setObjectName("DlgEditVerd");
    setWindowTitle(ToQString(t::EditCaption));
    // Manufacturer and type are shown as fixed text from the current record; only speed and the
    // two efficiencies can be changed.
    auto* maker = new QLabel(ToQString(selected.FieldByName(blowers::Hersteller).AsString()), this);
    maker->setObjectName("lblHersteller");
    auto* type = new QLabel(ToQString(selected.FieldByName(blowers::Typ).AsString()), this);
    type->setObjectName("lblTyp");
    const TCompressorSettings values = CompressorSettings(selected);
    FSpeed = Row(this, "VarN", t::Speed, t::UnitPerMin, {});
    const double nmin = selected.FieldByName("nmin").AsFloat();
    const double nmax = selected.FieldByName(blowers::nmax).AsFloat();
    // The speed is limited to the record's nmin to nmax range, with a hint describing that range.
    FSpeed->SetLimits(ToQString(SpeedRangeHint(selected)), 0, nmin, nmax, 0, 0);
    // Starting values come from CompressorSettings of the selected record.
    FSpeed->SetValue(values.n);
    FMotor = Row(this, "VarEtaMot", t::MotorEfficiency, {}, ToQString(t::EfficiencyHint));
    FMotor->SetValue(values.EtaMot);
    FConverter = Row(this, "VarEtaFU", t::ConverterEfficiency, {}, ToQString(t::EfficiencyHint));
    FConverter->SetValue(values.EtaFU);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ToQString(texts::module::ActionOK), QDialogButtonBox::AcceptRole)
        ->setObjectName("BtnOK");
    buttons->addButton(ToQString(texts::module::ActionCancel), QDialogButtonBox::RejectRole)
        ->setObjectName("BtnCancel");
    ConnectGuarded(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    ConnectGuarded(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(maker);
    column->addWidget(type);
    column->addWidget(FSpeed);
    column->addWidget(FMotor);
    column->addWidget(FConverter);
    column->addWidget(buttons);
}

TCompressorSettings TDlgEditVerd::Values() const
{
    // A value still being typed counts as confirmed by OK.
    for (TVarFrame3* row : {FSpeed, FMotor, FConverter}) row->Edit->Validate();
    // The rows' values are converted to the double fields of TCompressorSettings, in the order
    // speed, motor efficiency, converter efficiency.
    return {static_cast<double>(FSpeed->Value()), static_cast<double>(FMotor->Value()),
            static_cast<double>(FConverter->Value())};
}

// Looks only among the dialog's direct children, by the object name the constructor sets. The
// first call creates the window with the dialog as its parent; later calls reuse it, with its
// position and current row.
TDlgVerd& CompressorWindow(TA131Dlg& dlg)
{
    if (auto* window = dlg.findChild<TDlgVerd*>("DlgVerd", Qt::FindDirectChildrenOnly))
        return *window;
    return *new TDlgVerd(dlg.Session(), &dlg);
}

void ShowCompressorList(TA131Dlg& dlg, bool adding)
{
    TDlgVerd& window = CompressorWindow(dlg);
    window.Conditions = ListConditions(dlg.DlgData());
    // Cleared first, so a list reopened without adding drops the callback of an earlier add.
    window.OnPostSelection = nullptr;
    if (adding)
        window.OnPostSelection = [&dlg] {
            dlg.Session().AddCompressor();
            dlg.InputChanged();
        };
    // A window that is already open stays where the user has put it.
    if (!window.isVisible()) PlaceBeside(window, dlg);
    window.show();
    // Needed for a window that was already visible, where show() sends no show event and so does
    // not refresh.
    window.Refresh();
    window.raise();
}

void AddVerdExecute(TA131Dlg& dlg) { ShowCompressorList(dlg, true); }

void DelVerdExecute(TA131Dlg& dlg)
{
    dlg.Session().DeleteCompressor();
    dlg.InputChanged();
}

void BtnEditVerdClick(TA131Dlg& dlg)
{
    const TDataSet& selected = dlg.Session().SelectedCompressors();
    // Nothing to edit when the selected compressors are not open or hold no record.
    if (!selected.Active() || selected.IsEmpty()) return;
    TDlgEditVerd window(selected, &dlg);
    // Cancel leaves the session and the page unchanged.
    if (window.exec() != QDialog::Accepted) return;
    dlg.Session().SetCompressor(window.Values());
    dlg.InputChanged();
}

}  // namespace tolvar
