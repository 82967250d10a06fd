/*
 * Chooses a font family by what the font database has installed.
 */
#include "table/fontfamily.h"

#include <QFontDatabase>

QString FontFamily(const QString &Preferred, const QString &Substitute) {
    return QFontDatabase::hasFamily(Preferred) ? Preferred : Substitute;
}
