#include "shell_core/program_folders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include <unistd.h>

#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "platform/text_format.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

constexpr char kDelimiter = '/';
constexpr const char* kFolderName = "Tolvar4";
// What stands for a per-user folder that cannot be found.
constexpr const char* kUnknownFolder = "n/a";

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == kDelimiter; }

// An XDG base folder: the variable when it holds an absolute path, else its default in HOME.
std::optional<std::string> BaseFolder(const std::string& variable, const std::string& home,
                                      const char* defaultInHome)
{
    if (IsAbsolute(variable)) return variable;
    if (home.empty()) return std::nullopt;
    return IncludeTrailingPathDelimiter(home) + defaultInHome;
}

// A dozen lines of folder names; far more is no list of the desktop's folders.
constexpr std::size_t UserDirsLimit = 64 * 1024;

// XDG_DOCUMENTS_DIR="$HOME/Dokumente" in user-dirs.dirs.
std::optional<std::string> UserDirsDocuments(const std::string& configHome,
                                             const std::string& home)
{
    std::optional<std::string> contents;
    try {
        contents = ReadTextFile(IncludeTrailingPathDelimiter(configHome) + "user-dirs.dirs",
                                UserDirsLimit, TUnmarkedText::Utf8);
    } catch (const EUserError&) {
        // The desktop's own file; one it cannot read leaves the default documents folder.
        return std::nullopt;
    }
    if (!contents) return std::nullopt;
    const std::string& text = *contents;
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    for (std::size_t pos = text.find(key); pos != std::string::npos;
         pos = text.find(key, pos + 1)) {
        if (pos != 0 && text[pos - 1] != '\n') continue;
        const std::size_t start = pos + key.size();
        const std::size_t end = text.find('"', start);
        if (end == std::string::npos) return std::nullopt;
        std::string value = text.substr(start, end - start);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (IsAbsolute(value)) return value;
        return std::nullopt;
    }
    return std::nullopt;
}

std::string DocumentsFolder(const TEnvironment& env)
{
    if (env.Home.empty()) return kUnknownFolder;
    if (const auto config = BaseFolder(env.ConfigHome, env.Home, ".config"))
        if (const auto documents = UserDirsDocuments(*config, env.Home)) return *documents;
    return IncludeTrailingPathDelimiter(env.Home) + "Documents";
}

std::string SharedDataFolder(const TEnvironment& env)
{
    return BaseFolder(env.DataHome, env.Home, ".local/share").value_or(kUnknownFolder);
}

std::string FolderPart(const std::string& fileName)
{
    const std::size_t slash = fileName.rfind(kDelimiter);
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

constexpr const char* kSettingsName = "tolvarine.ini";

// What the user is told when the main window shows, after what was to be told before.
void AddStartNotice(TProgramFolders& folders, const std::string& notice)
{
    if (!folders.StartNotice.empty()) folders.StartNotice += "\n\n";
    folders.StartNotice += notice;
}

// The folders a settings file names; a key it lacks keeps the value before. A file that
// cannot be read as settings is told.
void ReadSettings(const std::string& file, TProgramFolders& folders)
{
    const TIniFile ini(file);
    if (ini.Refusal()) AddStartNotice(folders, *ini.Refusal());
    folders.TplPath = ini.ReadString("Templates", "Path", folders.TplPath);
    folders.TplDir = ExcludeTrailingPathDelimiter(folders.TplPath);
    folders.AppDataPath = ini.ReadString("Data", "Path", folders.AppDataPath);
    folders.AppDataDir = ExcludeTrailingPathDelimiter(folders.AppDataPath);
}

bool WriteSettings(const TProgramFolders& folders)
{
    TIniFile ini(folders.IniFileName);
    ini.WriteString("Templates", "Path", folders.TplPath);
    ini.WriteString("Data", "Path", folders.AppDataPath);
    return ini.UpdateFile();
}

// Files an administrator puts beside the program or into the installation; only read. The
// one beside the program is read last, so that it wins.
std::vector<std::string> SharedSettingsFiles(const std::string& exePath)
{
    return {exePath + "../share/tolvar4/" + kSettingsName, exePath + kSettingsName};
}

std::optional<std::string> UserSettingsFile(const TEnvironment& env)
{
    const auto config = BaseFolder(env.ConfigHome, env.Home, ".config");
    if (!config) return std::nullopt;
    const std::string folder = IncludeTrailingPathDelimiter(*config) + kFolderName;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    return folder + kDelimiter + kSettingsName;
}

bool Readable(const std::string& folder)
{
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), R_OK | X_OK) == 0;
}

// Copies the shipped folder under a temporary name first, so that an interrupted copy is
// never taken for a filled template folder. A folder that could not be located ("n/a/...")
// is not made in whatever the current folder happens to be.
void FillTemplateFolder(const std::string& shipped, const std::string& target)
{
    std::error_code ec;
    if (!IsAbsolute(target) || fs::exists(target, ec) || !fs::is_directory(shipped, ec)) return;
    const fs::path temp = target + ".tmp" + std::to_string(::getpid());
    fs::remove_all(temp, ec);
    fs::create_directories(temp.parent_path(), ec);
    fs::copy(shipped, temp, fs::copy_options::recursive, ec);
    if (!ec) fs::rename(temp, target, ec);
    if (ec) fs::remove_all(temp, ec);
}

// What the program ships (templates, help) lies beside it, or in an installation in
// "../share/tolvar4/"; beside it when neither exists.
std::string ShippedFolder(const std::string& exePath, const std::string& name)
{
    std::error_code ec;
    const std::string installed = exePath + "../share/tolvar4/" + name;
    if (!fs::is_directory(exePath + name, ec) && fs::is_directory(installed, ec)) return installed;
    return exePath + name;
}

// The template folder named, made again from the shipped templates when it is missing. One
// that cannot be read gives way to the user's own default folder, which is told once.
void SettleTemplateFolder(TProgramFolders& folders, const std::string& shipped,
                          const TProgramFolders& defaults)
{
    FillTemplateFolder(shipped, folders.TplDir);
    if (Readable(folders.TplDir) || folders.TplDir == defaults.TplDir) return;
    AddStartNotice(folders,
                   FormatText(texts::shell::TemplateFolderUnreadable, {folders.TplDir, defaults.TplDir}));
    folders.TplDir = defaults.TplDir;
    folders.TplPath = defaults.TplPath;
    FillTemplateFolder(shipped, folders.TplDir);
}

// The data folder is made when missing, so that the file dialogs start there; one that cannot
// be made or read gives way to the user's own default folder.
void SettleDataFolder(TProgramFolders& folders, const TProgramFolders& defaults)
{
    for (const TProgramFolders* source : {static_cast<const TProgramFolders*>(&folders), &defaults}) {
        std::error_code ec;
        if (IsAbsolute(source->AppDataDir)) fs::create_directories(source->AppDataDir, ec);
        if (!Readable(source->AppDataDir)) continue;
        folders.AppDataDir = source->AppDataDir;
        folders.AppDataPath = source->AppDataPath;
        return;
    }
}

}  // namespace

std::string IncludeTrailingPathDelimiter(const std::string& path)
{
    return !path.empty() && path.back() == kDelimiter ? path : path + kDelimiter;
}

std::string ExcludeTrailingPathDelimiter(const std::string& path)
{
    return !path.empty() && path.back() == kDelimiter ? path.substr(0, path.size() - 1) : path;
}

std::string ExecutableFile()
{
    std::error_code ec;
    const fs::path file = fs::canonical("/proc/self/exe", ec);
    if (ec) throw EUserError(std::string(texts::shell::ProgramFileUnknown));
    return file.string();
}

TEnvironment ProcessEnvironment()
{
    return {Variable("HOME"), Variable("XDG_CONFIG_HOME"), Variable("XDG_DATA_HOME")};
}

TProgramFolders StartProgramFolders(const std::string& programFile, const TEnvironment& env)
{
    TProgramFolders folders;
    folders.ExePath = FolderPart(programFile);
    folders.ModulePath = folders.ExePath;
    folders.AppDataDir = IncludeTrailingPathDelimiter(DocumentsFolder(env)) + kFolderName;
    folders.AppDataPath = folders.AppDataDir + kDelimiter;
    folders.HelpPath = ShippedFolder(folders.ExePath, "help") + kDelimiter;
    folders.TplDir = IncludeTrailingPathDelimiter(SharedDataFolder(env)) + kFolderName;
    folders.TplPath = folders.TplDir + kDelimiter;
    const TProgramFolders defaults = folders;

    for (const std::string& shared : SharedSettingsFiles(folders.ExePath))
        if (PathExists(shared)) ReadSettings(shared, folders);
    const std::optional<std::string> own = UserSettingsFile(env);
    const bool ownExists = own && PathExists(*own);
    if (ownExists) ReadSettings(*own, folders);
    folders.IniFileName = own.value_or("");

    SettleTemplateFolder(folders, ShippedFolder(folders.ExePath, "templates"), defaults);
    SettleDataFolder(folders, defaults);
    // A new user's file starts with the folders in effect, so that it names no folder of
    // another user's that could not be used.
    if (own && !ownExists) WriteSettings(folders);
    return folders;
}

bool StoreFolders(TProgramFolders& folders, const std::string& dataDir,
                  const std::string& templDir)
{
    folders.AppDataDir = dataDir;
    folders.AppDataPath = IncludeTrailingPathDelimiter(dataDir);
    folders.TplDir = templDir;
    folders.TplPath = IncludeTrailingPathDelimiter(templDir);
    return !PathExists(folders.IniFileName) || WriteSettings(folders);
}

}  // namespace tolvar
