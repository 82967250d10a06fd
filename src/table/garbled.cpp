#include "table/garbled.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>

#include "table/charset.h"
#include "table/mixups.h"

namespace {

struct Garbled {
    Q_DECLARE_TR_FUNCTIONS(Garbled)
};

enum class Encoding { Utf8, Windows1250, Latin1, Latin2 };

struct Route {
    Encoding written;
    Encoding read;
};

Route RouteOf(MixUp How) {
    switch (How) {
        case MixUp::Utf8AsWindows1250:
            return {Encoding::Utf8, Encoding::Windows1250};
        case MixUp::Utf8AsLatin1:
            return {Encoding::Utf8, Encoding::Latin1};
        case MixUp::Utf8AsLatin2:
            return {Encoding::Utf8, Encoding::Latin2};
        case MixUp::Latin2AsWindows1250:
            return {Encoding::Latin2, Encoding::Windows1250};
        case MixUp::Latin2AsLatin1:
            return {Encoding::Latin2, Encoding::Latin1};
        case MixUp::Windows1250AsLatin2:
            return {Encoding::Windows1250, Encoding::Latin2};
        case MixUp::Latin1AsLatin2:
            break;
    }
    return {Encoding::Latin1, Encoding::Latin2};
}

const char *NameOf(Encoding Which) {
    switch (Which) {
        case Encoding::Utf8:
            return "UTF-8";
        case Encoding::Windows1250:
            return "Windows-1250";
        case Encoding::Latin1:
            return "ISO 8859-1";
        case Encoding::Latin2:
            break;
    }
    return "ISO 8859-2";
}

// The character of a byte; QChar::ReplacementCharacter where the code page
// leaves it undefined.
QChar CharOf(Encoding Which, int Byte) {
    switch (Which) {
        case Encoding::Windows1250:
            return Windows1250Char(Byte);
        case Encoding::Latin1:
            return Latin1Char(Byte);
        default:
            return IsoChar(Byte);
    }
}

const QHash<char16_t, char> &BytesOf(Encoding Which) {
    static const auto reverse = [](Encoding Of) {
        QHash<char16_t, char> bytes;
        for (int byte = 0; byte < 256; ++byte) {
            const QChar c = CharOf(Of, byte);
            if (c != QChar::ReplacementCharacter) {
                bytes.insert(c.unicode(), char(byte));
            }
        }
        return bytes;
    };
    static const QHash<char16_t, char> windows1250 = reverse(Encoding::Windows1250);
    static const QHash<char16_t, char> latin1 = reverse(Encoding::Latin1);
    static const QHash<char16_t, char> latin2 = reverse(Encoding::Latin2);
    return Which == Encoding::Windows1250 ? windows1250
           : Which == Encoding::Latin1    ? latin1
                                          : latin2;
}

std::optional<QByteArray> Encode(const QString &Text, Encoding Which) {
    if (Which == Encoding::Utf8) {
        return Text.toUtf8();
    }
    const QHash<char16_t, char> &bytes = BytesOf(Which);
    QByteArray encoded;
    encoded.reserve(Text.size());
    for (const QChar c : Text) {
        const auto found = bytes.constFind(c.unicode());
        if (found == bytes.constEnd()) {
            return std::nullopt;
        }
        encoded += *found;
    }
    return encoded;
}

std::optional<QString> Decode(const QByteArray &Bytes, Encoding Which) {
    if (Which == Encoding::Utf8) {
        // A byte order mark is text here: it is what garbles into "ď»ż".
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder.decode(Bytes);
        if (decoder.hasError()) {
            return std::nullopt;
        }
        return text;
    }
    QString text;
    text.reserve(Bytes.size());
    for (const char byte : Bytes) {
        const QChar c = CharOf(Which, uchar(byte));
        if (c == QChar::ReplacementCharacter) {
            return std::nullopt;
        }
        text += c;
    }
    return text;
}

bool IsPlainText(const QString &Text) {
    for (const QChar c : Text) {
        const bool lineBreakOrTab = c == u'\t' || c == u'\n' || c == u'\r';
        if ((c.category() == QChar::Other_Control && !lineBreakOrTab) ||
            c == QChar::ReplacementCharacter) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString MixUpName(MixUp How) {
    const Route route = RouteOf(How);
    return QStringLiteral("%1 read as %2")
        .arg(QLatin1String(NameOf(route.written)), QLatin1String(NameOf(route.read)));
}

QString CharacterMixUpName(MixUp How) {
    const Route route = RouteOf(How);
    const QLatin1String read(NameOf(route.read));
    return route.written == Encoding::Utf8 ? Garbled::tr("its UTF-8 bytes read as %1").arg(read)
                                           : Garbled::tr("its byte read as %1").arg(read);
}

std::optional<QString> Garble(const QString &Text, MixUp How) {
    const Route route = RouteOf(How);
    const std::optional<QByteArray> bytes = Encode(Text, route.written);
    return bytes ? Decode(*bytes, route.read) : std::nullopt;
}

std::optional<QString> Unmix(const QString &Garbled, MixUp How) {
    const Route route = RouteOf(How);
    const std::optional<QByteArray> bytes = Encode(Garbled, route.read);
    return bytes ? Decode(*bytes, route.written) : std::nullopt;
}

QList<Repair> Repairs(const QString &Garbled) {
    QList<Repair> repairs;
    for (const MixUp how : AllMixUps) {
        const std::optional<QString> text = Unmix(Garbled, how);
        if (!text || *text == Garbled || !IsPlainText(*text)) {
            continue;
        }
        const Encoding written = RouteOf(how).written;
        const bool wasLatin2Text = written == Encoding::Utf8 || written == Encoding::Latin2;
        if (wasLatin2Text && !Encode(*text, Encoding::Latin2)) {
            continue;
        }
        if (Garble(*text, how) == Garbled) {
            repairs.append({how, *text});
        }
    }
    return repairs;
}
