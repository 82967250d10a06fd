#include "table/lookup.h"

#include <QCoreApplication>
#include <QList>

#include "table/charset.h"
#include "table/garbled.h"

namespace {

struct LookUp {
    Q_DECLARE_TR_FUNCTIONS(LookUp)
};

// The UTF-8 form of a Latin-2 character has two bytes, so its garbled
// forms two characters at most: anything longer names nothing, however
// long it is.
constexpr int LongestGarbled = 2;
constexpr int ShownLength = 24;

// Text as a message may show it: invisible characters by their code points,
// cut short.
QString Visible(const QString &Text) {
    QString shown;
    const QList<uint> points = Text.left(ShownLength + 1).toUcs4();
    for (int i = 0; i < points.size() && i < ShownLength; ++i) {
        const QChar::Category category = QChar::category(points[i]);
        const bool invisible =
            category == QChar::Other_Control || category == QChar::Other_Format ||
            category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
            category == QChar::Other_Surrogate;
        shown += invisible
                     ? QStringLiteral("<U+%1>").arg(points[i], 4, 16, QLatin1Char('0')).toUpper()
                     : QString::fromUcs4(reinterpret_cast<const char32_t *>(&points[i]), 1);
    }
    return Text.size() > ShownLength ? shown + QChar(0x2026) : shown;
}

// The one ISO 8859-2 byte Text stands for, or -1.
int ByteOf(const QString &Text) {
    const QList<uint> points = Text.toUcs4();
    return points.size() == 1 ? IsoByteOf(points.front()) : -1;
}

constexpr MixUp CharacterMixUps[] = {MixUp::Utf8AsWindows1250, MixUp::Utf8AsLatin1,
                                     MixUp::Utf8AsLatin2, MixUp::Latin2AsWindows1250,
                                     MixUp::Latin2AsLatin1};

// Text as one character, or as the garbled form of one; code -1 when neither.
TextLookup Read(const QString &Text) {
    const int byte = ByteOf(Text);
    if (byte >= 0 || Text.isEmpty() || Text.size() > LongestGarbled) {
        return {byte, {}};
    }
    for (const MixUp how : CharacterMixUps) {
        const std::optional<QString> unmixed = Unmix(Text, how);
        const int repaired = unmixed ? ByteOf(*unmixed) : -1;
        // Nobody garbles a control character into text: "€" is no byte 128.
        if (repaired >= 0 && IsoChar(repaired).category() != QChar::Other_Control &&
            Garble(*unmixed, how) == Text) {
            return {repaired, LookUp::tr("%1 is %2 (%3): %4")
                                  .arg(Visible(Text), *unmixed)
                                  .arg(repaired)
                                  .arg(CharacterMixUpName(how))};
        }
    }
    return {};
}

}  // namespace

TextLookup LookUpText(const QString &Text) {
    // As it is first: a no-break space garbles into "Â" and a no-break space.
    TextLookup found = Read(Text);
    const QString trimmed = Text.trimmed();
    if (found.code < 0 && trimmed != Text) {
        found = Read(trimmed);
    }
    if (found.code >= 0) {
        return found;
    }
    if (trimmed.toUcs4().size() == 1) {
        return {-1, LookUp::tr("%1 is not in ISO 8859-2").arg(Visible(trimmed))};
    }
    return {-1, LookUp::tr("%1 is no ISO 8859-2 character, nor the garbled form of one")
                    .arg(trimmed.isEmpty() ? LookUp::tr("The text")
                                           : LookUp::tr("\u201C%1\u201D").arg(Visible(trimmed)))};
}
