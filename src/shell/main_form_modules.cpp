// Registering calculation modules and making one the active one.
#include <filesystem>

#include <QApplication>
#include <QLibrary>

#include "module/a131_dlg.h"
#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"
#include "shell/main_form.h"
#include "shell_core/file_name_parts.h"
#include "shell_core/program_folders.h"

namespace tolvar {
namespace {

// Two lines of a few dozen characters each; far more is no descriptor.
constexpr std::size_t DescriptorLimit = 64 * 1024;

// Caption and version: the first two lines of the descriptor file, when it exists.
void ReadDescriptorFile(const std::string& fileName, TModuleDescriptor& descriptor)
{
    if (!FileExists(fileName)) return;
    const auto text = ReadTextFile(fileName, DescriptorLimit);
    if (!text) throw EUserError(FormatText(texts::mainform::FileUnreadable, {fileName}));
    const auto lines = SplitLines(*text);
    if (!lines.empty()) descriptor.Caption = lines[0];
    if (lines.size() > 1) descriptor.Version = lines[1];
}

void HandFolders(TMainDlg& dlg, const std::string& templateFolder)
{
    dlg.SetHomePath(ProgramFolders.ExePath);
    dlg.SetDataPath(ProgramFolders.AppDataPath);
    dlg.SetTemplPath(IncludeTrailingPathDelimiter(templateFolder));
}

// The built-in module reads its defaults and catalogues from the language's own folder in the
// template folder; a template folder without one holds them itself.
std::string ModuleTemplateFolder(const std::string& language)
{
    const std::string own = ProgramFolders.TplPath + language + "/";
    std::error_code error;
    return std::filesystem::is_directory(own, error) ? own : ProgramFolders.TplPath;
}

}  // namespace

int TMainForm::LoadModule(const std::string& fileName)
{
    const std::string ext = UpperExtension(fileName);
    TModuleDescriptor descriptor;
    descriptor.ShortCut = ModuleShortCut(fileName);
    descriptor.Path = FolderOf(fileName);
    if (ext == ".MTX") {
        ReadDescriptorFile(fileName, descriptor);
        if (descriptor.ShortCut != "A131") return 0;
        const std::string templateFolder = ModuleTemplateFolder(SLng);
        A131Sessions.push_back(std::make_unique<TA131Session>(templateFolder));
        A131Dialogs.push_back(std::make_unique<TA131Dlg>(*A131Sessions.back(), this));
        descriptor.Dialog = A131Dialogs.back().get();
        HandFolders(*descriptor.Dialog, templateFolder);
    } else if (ext == ".SO" || ext == ".DLL") {
        auto library = std::make_shared<QLibrary>(QString::fromStdString(fileName));
        if (!library->load()) return 0;
        const auto create = reinterpret_cast<TCreateModule>(library->resolve(CreateModuleExport));
        const auto caption = reinterpret_cast<TModuleCaptionFn>(library->resolve(ModuleCaptionExport));
        // A library without both exports is no module.
        if (!create || !caption) return 0;
        descriptor.Library = library;
        descriptor.DLLHandle = reinterpret_cast<std::uintptr_t>(library.get());
        descriptor.Dialog = create(qApp);
        if (!descriptor.Dialog) return 0;
        HandFolders(*descriptor.Dialog, ProgramFolders.TplPath + descriptor.ShortCut);
        unsigned char buffer[256] = {};
        caption(buffer);
        descriptor.Caption.assign(reinterpret_cast<const char*>(buffer + 1), buffer[0]);
    } else {
        return 0;
    }
    Modules.push_back({descriptor.Caption, std::move(descriptor)});
    return static_cast<int>(Modules.size()) - 1;
}

TA131Session* TMainForm::ActiveA131Session() const
{
    for (std::size_t i = 0; i < A131Dialogs.size(); ++i)
        if (MainDlg && A131Dialogs[i].get() == MainDlg) return A131Sessions[i].get();
    return nullptr;
}

void TMainForm::AddDataSet(TDataSet* dataSet) { DataSets.insert(DataSets.begin(), dataSet); }

std::string TMainForm::ScratchFile() const
{
    return FFileId.empty() ? ProgramFolders.TplPath + "tmp.gde" : FFileId;
}

int TMainForm::SetMainMode(int aMode)
{
    if (aMode == MainMode) return MainMode;
    MainMode = std::clamp(aMode, 0, std::max(0, static_cast<int>(Modules.size()) - 1));
    const std::string f = ScratchFile();
    if (MainDlg) MainDlg->Execute("SaveData", f);
    DataSets.clear();
    if (Modules.empty()) throw EUserError(std::string(texts::mainform::NoModule));
    const TModuleDescriptor& descriptor = Modules[static_cast<std::size_t>(MainMode)].Descriptor;
    ProgramFolders.ModulePath = descriptor.Path;
    MainDlg = descriptor.Dialog;
    MainDlg->LinkHandler = [this](const QString& url) {
        ExecURL(url);
        UpdateActions();
    };
    // The steps go on when one fails: the module still needs its data, and the window its
    // pages. The first failure is told at the end.
    std::exception_ptr failure;
    const auto step = [&failure](auto&& run) {
        try {
            run();
            return true;
        } catch (...) {
            if (!failure) failure = std::current_exception();
            return false;
        }
    };
    const bool listLoaded = step([this] { LoadTemplateList("Templates.csv"); });
    for (TDataSet* set : MainDlg->DataSets) AddDataSet(set);
    ReportBuilder.Tables = DataSets;
    step([this] { MainDlg->Execute("InitData", ProgramFolders.ExePath + "Tolvar4.gdv"); });
    if (FileExists(f)) step([&] { MainDlg->Execute("ReadData", f); });
    if (listLoaded) cbxScreenTplChange();
    if (failure) std::rethrow_exception(failure);
    return MainMode;
}

}  // namespace tolvar
