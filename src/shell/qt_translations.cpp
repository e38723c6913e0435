#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tolvar {

std::unique_ptr<QTranslator> LoadQtGermanTranslations()
{
    auto translator = std::make_unique<QTranslator>();
    // "qt_de" gathers the catalogues of every Qt module that has one, qtbase among them.
    if (!translator->load(QStringLiteral("qt_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

void InstallQtGermanTranslations(QCoreApplication& app)
{
    // Dates and month names in Qt's windows (the file dialog's list) follow the language too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::unique_ptr<QTranslator> translator = LoadQtGermanTranslations();
    if (!translator) return;
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
}

}  // namespace tolvar
