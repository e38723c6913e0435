// The module commands through which the shell drives the A 131 dialog.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "module/a131_dlg.h"

#include "module/aerator_catalogue_window.h"
#include "module/edit_float.h"
#include "module/guard.h"
#include "module/notes_edit.h"
#include "module/qt_string.h"
#include "module/var_frame.h"

namespace tolvar {

bool TA131Dlg::RunCommand(TModuleCommand command, const TCommandArgs& args)
{
    using C = TModuleCommand;
    switch (command) {
    case C::InitData: InitData(); return true;
    case C::ReadData: ReadData(args.Text); return true;
    case C::SaveData: FSession.SaveData(args.Text); return true;
    case C::EditParams: EditParams(); return true;
    case C::SetToData: FSession.SetToData(); return true;
    case C::Calculate: FSession.Calculate(); return true;
    case C::Edit: return EditData(args);
    case C::PushData: FSession.PushData(*args.Stream); return true;
    case C::PopData: FSession.PopData(*args.Stream); return true;
    case C::CheckTopics: return FSession.CheckTopics(*args.Lines);
    case C::EditBeluefter: EditBeluefter(); return true;
    case C::ExportData: FSession.DataModul().ExportData(args.Text); return true;
    case C::EditVerdichter: EditVerdichter(); return true;
    }
    return false;
}

// The catalogue window shows the aerators read, also when a problem is reported after them.
void TA131Dlg::InitData()
{
    try {
        FSession.InitData();
    } catch (...) {
        ReloadAeratorWindow(*this);
        throw;
    }
    ReloadAeratorWindow(*this);
}

// A file refused changes nothing, so the pages stay as they are.
void TA131Dlg::ReadData(const std::string& fileName)
{
    FSession.ReadData(fileName);
    UpdatePages();
}

bool TA131Dlg::EditData(const TCommandArgs& args)
{
    if (!EditPrepare(args.Text, args.Mode, args.Page) || isVisible()) return false;
    return EditFinish(exec() == QDialog::Accepted);
}

bool TA131Dlg::EditPrepare(const std::string& field, int mode, int page)
{
    FSession.BeginEdit();
    if (FNotesEdit) FNotesEdit->SetNotes(FSession.Notes());
    if (!field.empty()) {
        FocusField(field);
        return false;
    }
    return OpenPage(page - 1, mode);
}

// Only the inputs that message lines link to have a page to go to.
bool TA131Dlg::FocusField(const std::string& field)
{
    TVarFrame* frame = FrameByName(field);
    if (!frame) return false;
    FocusOnPage(frame);
    return true;
}

bool TA131Dlg::EditFinish(bool ok)
{
    // Text typed and not confirmed ends with the dialog; the next edit must not take it,
    // nor stop at a number that was refused.
    if (auto* typing = qobject_cast<TEditFloat*>(focusWidget())) typing->SetValue(typing->Value());
    if (ok) {
        // The notes first: a calculation that fails after the record was stored must not
        // lose them.
        if (FNotesEdit && FNotesEdit->NotesModified()) FSession.SetNotes(FNotesEdit->Notes());
        FSession.CommitEdit();
    } else {
        FSession.CancelEdit();
    }
    return ok;
}

std::string TA131Dlg::GetData(const std::string& aName) { return FSession.GetData(aName); }

void TA131Dlg::ShowHelp() { ShowInfo(InfoKey()); }

void TA131Dlg::dragEnterEvent(QDragEnterEvent* event)
{
    RunGuarded(this, [&] {
        if (!DroppedFiles(*event->mimeData()).isEmpty()) event->acceptProposedAction();
    });
}

void TA131Dlg::dropEvent(QDropEvent* event)
{
    RunGuarded(this, [&] {
        const QStringList files = DroppedFiles(*event->mimeData());
        if (files.isEmpty() || !NotesEdit()) return;
        NotesEdit()->AppendFileLinks(files);
        event->acceptProposedAction();
    });
}

}  // namespace tolvar
