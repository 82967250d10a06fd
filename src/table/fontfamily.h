#pragma once

#include <QString>

// Preferred when it is installed, else Substitute. Asking the font database
// once is much cheaper than letting every font fall back on its own.
QString FontFamily(const QString &Preferred, const QString &Substitute);
