// The program's languages: English in the sources, the others compiled in under :/i18n.
#pragma once

#include <QLocale>

namespace kestrabay::ui {

// Installs Qt's own texts and this program's for `locale` (the system's by default: LANGUAGE,
// LC_ALL, LC_MESSAGES or LANG) on the running application. English needs none. Returns whether
// the program's own texts were found for that language.
bool InstallTranslations(const QLocale& locale = QLocale::system());

}  // namespace kestrabay::ui
