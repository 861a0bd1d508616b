// Loads Qt's translation catalogue of its base module from where Qt keeps its translations.
#include "app/window/qt/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/StringTable.h"

namespace Brisol {

bool InstallQtTranslation(QCoreApplication& application)
{
    if (CurrentUiLanguage() != UiLanguage::Japanese) {
        return false;
    }
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace Brisol
