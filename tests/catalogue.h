#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

// The program's translations as its translators wrote them: a language's
// source file under translations/, read here apart from the compiled
// catalogue the program loads.
struct Catalogue {
    QString language;  // as the file declares it
    // Keyed by Key(context, source).
    QHash<QString, QString> translations;
    // Messages without a finished translation.
    QStringList unfinished;

    static QString Key(const QString &Context, const QString &Source) {
        return Context + QLatin1Char('\x1f') + Source;
    }
    QString Translation(const char *Context, const char *Source) const {
        return translations.value(Key(QLatin1String(Context), QString::fromUtf8(Source)));
    }
};

inline Catalogue ReadCatalogue(const QString &Path) {
    Catalogue catalogue;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = true;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            catalogue.translations.insert(Catalogue::Key(context, source), translation);
            if (!finished || translation.isEmpty()) {
                catalogue.unfinished << source;
            }
        }
    }
    return catalogue;
}
