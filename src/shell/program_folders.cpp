/*
 * Works out the folders the program uses: its own folder, the help and template folders it ships,
 * a data folder under the user's documents folder and a template folder under the XDG data folder.
 * StartProgramFolders builds these defaults from the program file and the environment.
 * OpenSettings then reads or creates the settings file beside the program, or falls back to one in
 * the user's config folder when that one cannot be written; stored paths replace the template and
 * data defaults. When the template path stays at its default, the shipped templates are copied
 * there once. StoreFolders later sets both folders and writes them back.
 */
#include "shell/program_folders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <unistd.h>

#include "platform/error.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "resources/texts.h"

namespace tolvar {
namespace {

namespace fs = std::filesystem;

constexpr char kDelimiter = '/';
constexpr const char* kFolderName = "Tolvar4";
// What stands for a per-user folder that cannot be found.
constexpr const char* kUnknownFolder = "n/a";

// An unset variable reads as empty, which BaseFolder and DocumentsFolder treat as absent.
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
    // A relative value is ignored. With XDG_CONFIG_HOME unset and HOME=/home/u, ".config" gives
    // /home/u/.config.
    if (IsAbsolute(variable)) return variable;
    if (home.empty()) return std::nullopt;
    return IncludeTrailingPathDelimiter(home) + defaultInHome;
}

// XDG_DOCUMENTS_DIR="$HOME/Dokumente" in user-dirs.dirs.
std::optional<std::string> UserDirsDocuments(const std::string& configHome,
                                             const std::string& home)
{
    const auto contents = ReadTextFile(IncludeTrailingPathDelimiter(configHome) + "user-dirs.dirs");
    if (!contents) return std::nullopt;
    const std::string& text = *contents;
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    for (std::size_t pos = text.find(key); pos != std::string::npos;
         pos = text.find(key, pos + 1)) {
        // Only a key at the start of a line counts, so a line that starts with "#" followed by the
        // key is skipped.
        if (pos != 0 && text[pos - 1] != '\n') continue;
        const std::size_t start = pos + key.size();
        const std::size_t end = text.find('"', start);
        if (end == std::string::npos) return std::nullopt;
        std::string value = text.substr(start, end - start);
        // With HOME=/home/u, "$HOME/Dokumente" becomes /home/u/Dokumente.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The first matching line decides: a value that is still relative gives no folder, and
        // later lines are not tried.
        if (IsAbsolute(value)) return value;
        return std::nullopt;
    }
    return std::nullopt;
}

std::string DocumentsFolder(const TEnvironment& env)
{
    // Without HOME there is no documents folder, so the data folder becomes "n/a/Tolvar4".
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
    // The folder keeps its trailing slash: "/opt/t/Tolvar4" gives "/opt/t/", and a name with no
    // slash gives "".
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

std::string NamePart(const std::string& fileName)
{
    return fileName.substr(FolderPart(fileName).size());
}

void ReadSettings(TProgramFolders& folders)
{
    const TIniFile ini(folders.IniFileName);
    // Missing keys keep the current values, and the Dir forms are derived again from the Path
    // forms so the two stay in step.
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

bool ReadOrCreateSettings(TProgramFolders& folders)
{
    if (FileExists(folders.IniFileName)) {
        ReadSettings(folders);
        return true;
    }
    return WriteSettings(folders);
}

// The settings are written into a new file beside the old one that then takes its name, so
// the folder must take new files, and the file itself (or the one a link names) be writable.
bool SettingsWritable(const std::string& file, const TWritable& writable)
{
    std::error_code ec;
    // Links are followed so that the file a link names is the one checked; if that fails, the name
    // as given is used.
    fs::path target = fs::weakly_canonical(file, ec);
    if (ec) target = file;
    // A settings file that does not exist yet needs only a writable folder.
    return writable(target.parent_path().string()) &&
           (!fs::exists(target, ec) || writable(target.string()));
}

std::optional<std::string> UserSettingsFile(const std::string& besideProgram,
                                            const TEnvironment& env)
{
    const auto config = BaseFolder(env.ConfigHome, env.Home, ".config");
    if (!config) return std::nullopt;
    const std::string folder = IncludeTrailingPathDelimiter(*config) + kFolderName;
    std::error_code ec;
    // Errors are ignored here; a folder that could not be made shows up when the file is written.
    fs::create_directories(folder, ec);
    // The user's file keeps the name of the file beside the program: /opt/t/Tolvar4.ini becomes
    // $HOME/.config/Tolvar4/Tolvar4.ini.
    return folder + kDelimiter + NamePart(besideProgram);
}

void OpenSettings(TProgramFolders& folders, const TEnvironment& env, const TWritable& writable)
{
    if (SettingsWritable(folders.IniFileName, writable) && ReadOrCreateSettings(folders)) return;
    // A file the administrator put beside the program gives what the user's own file does not.
    if (FileExists(folders.IniFileName)) ReadSettings(folders);
    // Values read from the user's file replace those read beside the program, and a new user's
    // file is written with them. Whether that write succeeds is not checked.
    if (const auto own = UserSettingsFile(folders.IniFileName, env)) {
        folders.IniFileName = *own;
        ReadOrCreateSettings(folders);
    }
}

// Copies the shipped folder under a temporary name first, so that an interrupted copy is
// never taken for a filled template folder. A folder that could not be located ("n/a/...")
// is not made in whatever the current folder happens to be.
void FillTemplateFolder(const std::string& shipped, const std::string& target)
{
    std::error_code ec;
    if (!IsAbsolute(target) || fs::exists(target, ec) || !fs::is_directory(shipped, ec)) return;
    // The process id keeps two programs starting at once from copying into the same temporary
    // folder.
    const fs::path temp = target + ".tmp" + std::to_string(::getpid());
    fs::remove_all(temp, ec);
    fs::create_directories(temp.parent_path(), ec);
    fs::copy(shipped, temp, fs::copy_options::recursive, ec);
    // The rename happens only after a complete copy; any error removes the partial copy and leaves
    // the target missing.
    if (!ec) fs::rename(temp, target, ec);
    if (ec) fs::remove_all(temp, ec);
}

// What the program ships (templates, help) lies beside it, or in an installation in
// "../share/tolvar4/"; beside it when neither exists.
std::string ShippedFolder(const std::string& exePath, const std::string& name)
{
    std::error_code ec;
    const std::string installed = exePath + "../share/tolvar4/" + name;
    // The folder beside the program wins; the installed one is used only when that one is missing
    // and the installed one exists.
    if (!fs::is_directory(exePath + name, ec) && fs::is_directory(installed, ec)) return installed;
    return exePath + name;
}

}  // namespace

std::string IncludeTrailingPathDelimiter(const std::string& path)
{
    // An empty path becomes "/".
    return !path.empty() && path.back() == kDelimiter ? path : path + kDelimiter;
}

std::string ExcludeTrailingPathDelimiter(const std::string& path)
{
    return !path.empty() && path.back() == kDelimiter ? path.substr(0, path.size() - 1) : path;
}

std::string ExecutableFile()
{
    std::error_code ec;
    // Linux only: the link names the running program's file with links resolved.
    const fs::path file = fs::canonical("/proc/self/exe", ec);
    if (ec) throw EUserError(std::string(texts::shell::ProgramFileUnknown));
    return file.string();
}

TEnvironment ProcessEnvironment()
{
    return {Variable("HOME"), Variable("XDG_CONFIG_HOME"), Variable("XDG_DATA_HOME")};
}

TProgramFolders StartProgramFolders(const std::string& programFile, const TEnvironment& env,
                                    const TWritable& writable)
{
    TProgramFolders folders;
    folders.ExePath = FolderPart(programFile);
    folders.ModulePath = folders.ExePath;
    folders.AppDataDir = IncludeTrailingPathDelimiter(DocumentsFolder(env)) + kFolderName;
    folders.AppDataPath = folders.AppDataDir + kDelimiter;
    folders.HelpPath = ShippedFolder(folders.ExePath, "help") + kDelimiter;
    folders.TplDir = IncludeTrailingPathDelimiter(SharedDataFolder(env)) + kFolderName;
    folders.TplPath = folders.TplDir + kDelimiter;
    // "/opt/t/Tolvar4" gives "/opt/t/Tolvar4.ini".
    folders.IniFileName = fs::path(programFile).replace_extension(".ini").string();

    // The default is kept before the settings can replace it, so templates are copied only into
    // the program's own default folder and never into a folder the user chose.
    const std::string defaultTplPath = folders.TplPath;
    OpenSettings(folders, env, writable);
    if (folders.TplPath == defaultTplPath)
        FillTemplateFolder(ShippedFolder(folders.ExePath, "templates"), folders.TplDir);
    return folders;
}

bool StoreFolders(TProgramFolders& folders, const std::string& dataDir,
                  const std::string& templDir)
{
    folders.AppDataDir = dataDir;
    folders.AppDataPath = IncludeTrailingPathDelimiter(dataDir);
    folders.TplDir = templDir;
    folders.TplPath = IncludeTrailingPathDelimiter(templDir);
    // A settings file that does not exist is not created here; false means only that writing an
    // existing file failed.
    return !FileExists(folders.IniFileName) || WriteSettings(folders);
}

}  // namespace tolvar
