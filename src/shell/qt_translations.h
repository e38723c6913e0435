#pragma once
// Qt's own texts (file and print dialogs, message-box buttons, the context menus of text
// fields) in German, like the program's.
#include <memory>

class QCoreApplication;
class QTranslator;

namespace tolvar {

// Qt's German translations from its translations folder, or none where they are not
// installed: the dialogs then speak English, and nothing else changes.
std::unique_ptr<QTranslator> LoadQtGermanTranslations();

// Loads them and installs them in `app`, which keeps them for the rest of the run; Qt's own
// dates and names of months follow the German locale.
void InstallQtGermanTranslations(QCoreApplication& app);

}  // namespace tolvar
