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

// Computes the folders for the program file and reads the settings file beside it, or
// creates it with the default folders. Where it cannot be created, the settings file is
// "<config>/Tolvar4/<program>.ini"; where that fails too, the defaults hold. A default
// template folder that does not exist yet is filled from the "templates" folder shipped
// beside the program.
TProgramFolders StartProgramFolders(const std::string& programFile, const TEnvironment& env);

// The folders dialog's OK: takes the typed folders and writes them into the settings file
// when it exists. False when that file could not be written.
bool StoreFolders(TProgramFolders& folders, const std::string& dataDir,
                  const std::string& templDir);

std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);

}  // namespace tolvar
