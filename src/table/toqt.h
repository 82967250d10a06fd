#pragma once

// The facts of a code are plain C++ in UTF-8; the window takes them in
// Qt's types here, at its edge.

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "repair/charsets.h"

inline QString ToQt(const std::string &Utf8) {
    return QString::fromStdString(Utf8);
}

inline QStringList ToQt(const std::vector<std::string> &Lines) {
    QStringList list;
    for (const std::string &line : Lines) {
        list << ToQt(line);
    }
    return list;
}

// Every code page here stays in the Basic Multilingual Plane.
inline QChar ToQt(char32_t C) {
    return QChar(char16_t(C));
}

// Text as UTF-8, a lone surrogate as U+FFFD: it is no character to look up.
inline std::string FromQt(const QString &Text) {
    const QList<uint> points = Text.toUcs4();
    return repair::Utf8(std::u32string(points.begin(), points.end()));
}
