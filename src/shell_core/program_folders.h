#pragma once
// The program's folders and its settings file, computed once at start: program folder,
// data folder, template folder, help folder, the active module's folder and the language.
// Every value named ...Path ends with "/" and file names are formed by appending to it.
#include <string>

namespace tolvar {

struct TProgramFolders {
    std::string ExePath;      // folder of the program file
    std::string ModulePath;   // folder of the active module
    std::string AppDataPath;  // data folder: where calculation files usually go
    std::string AppDataDir;   // the same without the trailing "/", as the dialogs show it
    std::string TplPath;      // template folder: templates, catalogues, defaults file
    std::string TplDir;
    std::string HelpPath;     // "help/" beside the program
    std::string IniFileName;  // the settings file
    std::string LangCode = "DE";
    // What the user is to be told once the main window shows; empty when all went well.
    std::string StartNotice;
};

// The values every part of the shell reads; set at start, changed by the folders dialog
// and by switching modules.
inline TProgramFolders ProgramFolders;

// Where the per-user folders are: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME.
struct TEnvironment {
    std::string Home;
    std::string ConfigHome;
    std::string DataHome;
};
TEnvironment ProcessEnvironment();

// The program file as the system runs it, absolute and with links resolved; never taken from
// argv[0], which is a bare name when the program was started through PATH. Throws
// EUserError when the system does not tell.
std::string ExecutableFile();

// Computes the folders for the program file (absolute) and reads the settings. Settings are
// per user, in "<config>/Tolvar4/tolvarine.ini" (XDG_CONFIG_HOME, else ~/.config), made with
// the folders in effect at a user's first start. A "tolvarine.ini" beside the program or in
// the installation's "share/tolvar4/" is only read, as the shared defaults of the folders
// that the user's own file does not name. A settings file that cannot be read as settings
// counts as naming nothing, StartNotice tells it, and it is never overwritten (see
// TIniFile::Refusal). A template folder that is missing is made from the
// "templates" folder shipped with the program; one that cannot be read gives way to the
// user's default template folder, and StartNotice says so. The data folder is made when
// missing, and one that cannot be made or read gives way to the default. Without a config
// folder there is no settings file (IniFileName empty) and the folders hold for this run.
TProgramFolders StartProgramFolders(const std::string& programFile, const TEnvironment& env);

// The folders dialog's OK: takes the typed folders and writes them into the settings file
// when it exists. False when that file could not be written.
bool StoreFolders(TProgramFolders& folders, const std::string& dataDir,
                  const std::string& templDir);

std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);

}  // namespace tolvar
