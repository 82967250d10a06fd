#include "window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "codes/translate.h"

bool MessagesInCLocale() {
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            return value == "C" || value == "POSIX" || value.startsWith("C.");
        }
    }
    return true;
}

QLocale MessagesLocale() {
    return MessagesInCLocale() ? QLocale::c() : QLocale::system();
}

void LendTranslations() {
    codes::SetTranslator([](const char *Context, const char *Text) {
        return QCoreApplication::translate(Context, Text).toStdString();
    });
}

void InstallTranslations(QCoreApplication &App, const QLocale &Locale) {
    LendTranslations();
    if (Locale.language() == QLocale::C) {
        return;
    }
    auto *own = new QTranslator(&App);
    if (!own->load(Locale, QStringLiteral("iso8859-2-table"), QStringLiteral("_"),
                   QStringLiteral(":/translations"))) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    // Qt's catalogue in the same language, not the first one Qt has: the
    // print dialog would otherwise speak another language than the window.
    // The dialogs live in qtbase; a language without a qtbase catalogue may
    // still have an older one of all Qt.
    const QLocale language(own->language());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *qt = new QTranslator(&App);
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        qt->load(language, QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
}
