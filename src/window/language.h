#pragma once

class QCoreApplication;
class QLocale;

// The locale the user wants messages in: the system's, as Qt reads the
// environment (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), but the C locale
// where messages are in the C locale, as gettext's programs have it.
QLocale MessagesLocale();

// Whether LC_ALL, LC_MESSAGES or LANG, the first one set, names the C locale
// (or none is set).
bool MessagesInCLocale();

// The code facts speak through the application's translators. Each module
// holds code facts of its own, and lends them.
void LendTranslations();

// Speaks the first of Locale's languages that the program has a translation
// for: installs the program's catalogue and Qt's own in that language, so
// that dialogs match the window. Without one, the texts stay English.
void InstallTranslations(QCoreApplication &App, const QLocale &Locale);
