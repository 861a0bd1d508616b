#pragma once
// Qt's own texts (the standard buttons of message boxes, the file dialogs) in the interface language.
class QCoreApplication;

namespace Brisol {

// Installs Qt's translation for the interface language into `application`, which keeps it. False
// for English, or when the translation is not installed.
bool InstallQtTranslation(QCoreApplication& application);

}  // namespace Brisol
