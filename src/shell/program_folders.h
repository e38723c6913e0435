#pragma once
// The program's folders and its settings file, computed once at start: program folder,
// data folder, template folder, help folder, the active module's folder and the language.
// Every value named ...Path ends with "/" and file names are formed by appending to it.
#include <functional>
#include <string>

#include "platform/file_io.h"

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

// The program file as the system runs it, absolute and with links resolved; never taken from
// argv[0], which is a bare name when the program was started through PATH. Throws
// EUserError when the system does not tell.
std::string ExecutableFile();

// Whether this user may write the file, or create files in the folder, at that path.
using TWritable = std::function<bool(const std::string& path)>;

// Computes the folders for the program file (absolute) and reads the settings file, or
// creates it with the default folders. The settings file is "<program>.ini" beside the
// program when this user can write it there: the folder and, when it exists, the file.
// Otherwise it is the user's own "<config>/Tolvar4/<program>.ini", so that users do not share
// one file they cannot change; a file beside the program then gives the folders that the
// user's file does not name, and those a new user's file starts with. Where no settings
// file can be made, the folders hold for this run. A default template folder that does not
// exist yet is filled from the "templates" folder shipped beside the program.
TProgramFolders StartProgramFolders(const std::string& programFile, const TEnvironment& env,
                                    const TWritable& writable = MayWrite);

// The folders dialog's OK: takes the typed folders and writes them into the settings file
// when it exists. False when that file could not be written.
bool StoreFolders(TProgramFolders& folders, const std::string& dataDir,
                  const std::string& templDir);

std::string IncludeTrailingPathDelimiter(const std::string& path);
std::string ExcludeTrailingPathDelimiter(const std::string& path);

}  // namespace tolvar
