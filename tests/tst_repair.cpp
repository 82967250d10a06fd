// The repair engine on its own: its code pages against ICU's, and every
// mix-up made by glibc's converters on sentences in the seven languages,
// on words from their dictionaries, and on text it must leave alone.
#include <QtTest>
#include <random>

#include "codes/mixupname.h"
#include "garbledbyiconv.h"
#include "iconvref.h"
#include "repair/damage.h"
#include "repair/knownwords.h"
#include "repair/mixup.h"
#include "repair/parts.h"
#include "repair/shown.h"
#include "repair/stream.h"
#include "repair/stretches.h"
#include "repair/verdict.h"

using namespace repair;

namespace {

// Bytes as a browser shows them in a single-byte code page.
QString ShownAs(const QByteArray &Bytes, Charset Read) {
    return QString::fromStdString(ShownByIconv(Bytes.toStdString(), Read));
}

// Text garbled by How, glibc converting; a null text where the encoding
// How writes lacks one of its characters.
QString GarbledByIconv(const QString &Text, const Reading &How) {
    const std::optional<std::string> garbled = ::GarbledByIconv(Text.toStdString(), How);
    return garbled ? QString::fromStdString(*garbled) : QString();
}

std::u32string U32(const QString &Text) {
    const QList<uint> points = Text.toUcs4();
    return std::u32string(points.begin(), points.end());
}

QString Q(const std::u32string &Text) {
    return QString::fromUcs4(Text.data(), qsizetype(Text.size()));
}

// What the engine makes of Text: the repaired text, or Text when it finds
// nothing to repair.
QString Repaired(const QString &Text) {
    const std::u32string text = U32(Text);
    const Finding finding = DiagnoseText(text);
    return finding.kind == Finding::Kind::MixedUp ? Q(*Ungarble(text, finding.reading)) : Text;
}

QStringList Lines(const QString &Path) {
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(Path));
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const QStringList Languages = {"cs", "pl", "sk", "hu", "sl", "hr", "de"};

// The codes of the languages the engine learned, from the one list of them.
QStringList LearnedLanguages() {
    QStringList codes;
    for (const QString &line : Lines(QStringLiteral(REPAIR_DATA_DIR "/languages.txt"))) {
        if (!line.startsWith(QLatin1Char('#'))) {
            codes << line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        }
    }
    return codes;
}

// The hunspell dictionaries whose words tell ISO 8859-2 from Windows-1250,
// from the same list: "cs_CZ".
QStringList TellingDictionaries() {
    QStringList names;
    for (const QString &line : Lines(QStringLiteral(REPAIR_DATA_DIR "/languages.txt"))) {
        if (!line.startsWith(QLatin1Char('#')) && line.endsWith(QLatin1String(" telling"))) {
            names << line.section(QLatin1Char(' '), 2, 2, QString::SectionSkipEmpty)
                         .section(QLatin1Char('/'), -1)
                         .chopped(4);
        }
    }
    return names;
}

// Count texts of eight words drawn from Words, the same for the same Seed.
QStringList EightWordTexts(const QStringList &Words, unsigned Seed, int Count) {
    std::mt19937 random(Seed);
    QStringList texts;
    for (int i = 0; i < Count; ++i) {
        QStringList text;
        for (int w = 0; w < 8; ++w) {
            text << Words[qsizetype(random() % quint32(Words.size()))];
        }
        texts << text.join(QLatin1Char(' '));
    }
    return texts;
}

// Texts of eight words drawn from the sample of a learned language's
// dictionary, the same every run.
QStringList SampleTexts(const QString &Language, int Count) {
    return EightWordTexts(Lines(QStringLiteral(REPAIR_DATA_DIR "/words/%1.txt").arg(Language)),
                          20270102, Count);
}

// The text a parts test garbled, and which of its lines.
QString OriginalText;
int Garbled = 0;

QStringList Sentences(const QString &Language) {
    return Lines(QStringLiteral(TEXTS_DIR "/%1.txt").arg(Language));
}

// The words of a hunspell dictionary as it lists them, without their
// affixes, in UTF-8.
QStringList DictionaryWords(const QString &Dictionary) {
    QFile dic(QStringLiteral(HUNSPELL_DIR "/%1.dic").arg(Dictionary));
    QFile aff(QStringLiteral(HUNSPELL_DIR "/%1.aff").arg(Dictionary));
    if (!dic.open(QIODevice::ReadOnly) || !aff.open(QIODevice::ReadOnly)) {
        qFatal("cannot read the %s dictionary", qPrintable(Dictionary));
    }
    const bool latin2 = aff.readAll().contains("SET ISO8859-2");
    QStringList words;
    for (const QByteArray &line : dic.readAll().split('\n').mid(1)) {
        // The word ends at its flags, its morphology or the line's end.
        const QByteArray word =
            line.split('/').front().split('\t').front().split(' ').front().trimmed();
        const QString decoded = latin2 ? QString::fromUtf8(*ByIconv("ISO-8859-2", "UTF-8", word))
                                       : QString::fromUtf8(word);
        if (decoded.size() > 1) {
            words << decoded;
        }
    }
    return words;
}

// Texts of eight words drawn from a hunspell dictionary, the same every run.
QStringList DictionaryTexts(const QString &Dictionary, int Count) {
    static QHash<QString, QStringList> made;
    if (made.contains(Dictionary)) {
        return made.value(Dictionary);
    }
    const QStringList texts = EightWordTexts(DictionaryWords(Dictionary), 20261216, Count);
    made.insert(Dictionary, texts);
    return texts;
}

// How many of Texts, garbled by How, come back exactly; those that How
// cannot garble or leaves as they were do not count.
struct Tally {
    int garbled = 0;
    int repaired = 0;
    QStringList failures;
};

Tally RepairEach(const QStringList &Texts, const Reading &How) {
    Tally tally;
    for (const QString &text : Texts) {
        const QString garbled = GarbledByIconv(text, How);
        if (garbled.isNull() || garbled == text) {
            continue;
        }
        ++tally.garbled;
        if (Repaired(garbled) == text) {
            ++tally.repaired;
        } else if (tally.failures.size() < 5) {
            tally.failures << garbled + QStringLiteral(" -> ") + Repaired(garbled);
        }
    }
    return tally;
}

void AddReadingRows() {
    QTest::addColumn<int>("reading");
    for (int i = 0; i < int(KnownReadings().size()); ++i) {
        QTest::addRow("%s", codes::MixUpName(KnownReadings()[size_t(i)]).c_str()) << i;
    }
}

}  // namespace

class TestRepair : public QObject {
    Q_OBJECT
private slots:
    void codePagesAgreeWithIcu_data();
    void codePagesAgreeWithIcu();
    void mixUpsAreRepaired_data();
    void mixUpsAreRepaired();
    void noWordIsRepairedWrong_data();
    void noWordIsRepairedWrong();
    void wholeTextsAreRepaired_data();
    void wholeTextsAreRepaired();
    void damagedTextsAreRepaired_data();
    void damagedTextsAreRepaired();
    void partsAreRepaired_data();
    void partsAreRepaired();
    void dictionaryWordsAreKnown_data();
    void dictionaryWordsAreKnown();
    void lettersAloneAreRepairedByTheirWords_data();
    void lettersAloneAreRepairedByTheirWords();
    void cleanTextStaysAsItIs_data();
    void cleanTextStaysAsItIs();
    void everyLanguageStaysAsItIs_data();
    void everyLanguageStaysAsItIs();
    void forbiddenRepairs_data();
    void forbiddenRepairs();
    void everyCharacterAloneStaysAsItIs_data();
    void everyCharacterAloneStaysAsItIs();
    void legacySentencesAreToldApart_data();
    void legacySentencesAreToldApart();
    void legacySentenceReadsAsWords_data();
    void legacySentenceReadsAsWords();
    void legacyCodePageUncertain_data();
    void legacyCodePageUncertain();
    void shownTextMarksWhatCannotBeSeen();
};

void TestRepair::codePagesAgreeWithIcu_data() {
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("icuName");
    QTest::newRow("ISO 8859-2") << int(Charset::Iso8859_2) << "ISO-8859-2";
    QTest::newRow("Windows-1250") << int(Charset::Windows1250) << "windows-1250";
    QTest::newRow("ISO 8859-1") << int(Charset::Iso8859_1) << "ISO-8859-1";
    QTest::newRow("Windows-1252") << int(Charset::Windows1252) << "windows-1252";
    QTest::newRow("IBM 852") << int(Charset::Ibm852) << "IBM852";
    QTest::newRow("Mac Central European") << int(Charset::MacCentralEurope) << "x-mac-ce";
}

void TestRepair::codePagesAgreeWithIcu() {
    QFETCH(int, charset);
    QFETCH(QString, icuName);
    QStringDecoder icu(qPrintable(icuName));
    QVERIFY(icu.isValid());
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, char(byte));
        const std::u32string ours = *Decode(one, Charset(charset));
        const QString theirs = icu.decode(QByteArray(one.data(), 1));
        // Where the code page defines nothing, ICU and browsers disagree;
        // the engine reads the C1 control, as browsers do.
        // ICU's IBM code pages move some control characters about.
        const bool control = byte < 0x20 || byte == 0x7F;
        if (!control && !icu.hasError() && theirs != QChar(QChar::ReplacementCharacter) &&
            !(byte >= 0x80 && byte < 0xA0 && theirs == QChar(byte))) {
            QCOMPARE(Q(ours), theirs);
        }
        QCOMPARE(Encode(ours, Charset(charset)).value(), one);
    }
}

void TestRepair::mixUpsAreRepaired_data() {
    AddReadingRows();
}

void TestRepair::mixUpsAreRepaired() {
    // Each sentence written for these tests, and texts of dictionary words,
    // one at a time.
    QFETCH(int, reading);
    const Reading how = KnownReadings()[size_t(reading)];
    const auto add = [](Tally &All, const Tally &Each) {
        All.garbled += Each.garbled;
        All.repaired += Each.repaired;
        All.failures += Each.failures;
    };
    Tally sentences;
    for (const QString &language : Languages) {
        add(sentences, RepairEach(Sentences(language), how));
    }
    Tally words;
    for (const QString &dictionary : TellingDictionaries()) {
        add(words, RepairEach(DictionaryTexts(dictionary, 40), how));
    }
    if (sentences.garbled + words.garbled == 0) {
        QSKIP("it leaves text in these languages as it was");
    }
    qInfo("%d of %d sentences and %d of %d texts of words repaired exactly", sentences.repaired,
          sentences.garbled, words.repaired, words.garbled);
    // Code pages read in one another change a few letters, each a letter
    // of some language: a sentence whose letters all fit one is repaired by
    // its words. Random words are often names, and a name whose one sign is
    // a letter of the language next door is left alone.
    const bool utf8 = how.written == Charset::Utf8;
    QVERIFY2(sentences.repaired * 100 >= sentences.garbled * (utf8 ? 99 : 95),
             qPrintable(sentences.failures.join('\n')));
    QVERIFY2(words.repaired * 100 >= words.garbled * (utf8 ? 99 : 85),
             qPrintable(words.failures.join('\n')));
}

void TestRepair::noWordIsRepairedWrong_data() {
    AddReadingRows();
}

void TestRepair::noWordIsRepairedWrong() {
    // Where two mix-ups read a word as different words and its letters
    // cannot choose ("Ăśffnet": öffnet or Üffnet), it stays as it came: each
    // word comes back as it was written, or as it was garbled, and a word
    // left so is counted.
    QFETCH(int, reading);
    const Reading how = KnownReadings()[size_t(reading)];
    QStringList texts;
    for (const QString &language : Languages) {
        texts += Sentences(language);
    }
    for (const QString &dictionary : TellingDictionaries()) {
        texts += DictionaryTexts(dictionary, 40);
    }
    QStringList wrong;
    for (const QString &text : texts) {
        const QString garbled = GarbledByIconv(text, how);
        if (garbled.isNull() || garbled == text) {
            continue;
        }
        const TextRepair repair = RepairText((garbled + QLatin1Char('\n')).toStdString());
        const QStringList out = QString::fromStdString(repair.repaired).chopped(1).split(' ');
        const QStringList words = text.split(' ');
        const QStringList garbledWords = garbled.split(' ');
        int left = 0;
        bool right = out.size() == words.size();
        for (qsizetype i = 0; right && i < out.size(); ++i) {
            right = out[i] == words[i] || out[i] == garbledWords[i];
            left += out[i] != words[i] ? 1 : 0;
        }
        if (!right || left < repair.outcome.finding.undecided) {
            wrong << garbled + " -> " + QString::fromStdString(repair.repaired);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 5).join('\n')));
}

void TestRepair::wholeTextsAreRepaired_data() {
    AddReadingRows();
}

void TestRepair::wholeTextsAreRepaired() {
    QFETCH(int, reading);
    const Reading how = KnownReadings()[size_t(reading)];
    for (const QString &language : Languages) {
        const QString text = Sentences(language).join(QLatin1Char('\n'));
        const QString garbled = GarbledByIconv(text, how);
        if (!garbled.isNull() && garbled != text) {
            QCOMPARE(Repaired(garbled), text);
            // Where two mix-ups garble this text alike, either names it.
            const Reading found = DiagnoseText(U32(garbled)).reading;
            QCOMPARE(Q(Garble(U32(text), found).value()), garbled);
        }
    }
}

void TestRepair::damagedTextsAreRepaired_data() {
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("damage");
    for (const char *encoding : {"CP1250", "CP1252"}) {
        QTest::addRow("%s, soft hyphens dropped", encoding) << encoding << "soft hyphen";
        QTest::addRow("%s, no-break spaces made plain", encoding) << encoding << "no-break space";
        QTest::addRow("%s, undefined bytes shown as U+FFFD", encoding) << encoding << "undefined";
    }
}

void TestRepair::damagedTextsAreRepaired() {
    // Each sentence's UTF-8 read in a code page as browsers read it, then
    // damaged the way copies of such text are: what is restored must be
    // what was there, and what is not must be said.
    QFETCH(QString, encoding);
    QFETCH(QString, damage);
    int damaged = 0;
    int exact = 0;
    QStringList failures;
    for (const QString &language : Languages) {
        for (const QString &sentence : Sentences(language)) {
            const QByteArray utf8 = sentence.toUtf8();
            QString garbled;
            for (const char byte : utf8) {
                const QString c = CharByIconv(qPrintable(encoding), uchar(byte));
                if (c.isNull()) {  // undefined in the code page
                    garbled +=
                        damage == QLatin1String("undefined") ? QChar(0xFFFD) : QChar(uchar(byte));
                } else if (c == QChar(0xAD) && damage == QLatin1String("soft hyphen")) {
                    continue;
                } else if (c == QChar(0xA0) && damage == QLatin1String("no-break space")) {
                    garbled += QLatin1Char(' ');
                } else {
                    garbled += c;
                }
            }
            if (garbled == ShownAs(utf8, encoding == QLatin1String("CP1250")
                                             ? Charset::Windows1250
                                             : Charset::Windows1252)) {
                continue;  // nothing of this damage in it
            }
            ++damaged;
            std::u32string repaired;
            const Finding finding = DiagnoseText(U32(garbled), &repaired);
            if (finding.kind == Finding::Kind::MixedUp && Q(repaired) == sentence) {
                ++exact;
            } else if (finding.kind == Finding::Kind::MixedUp && finding.left == 0 &&
                       failures.size() < 5) {
                // Wrong, and not said to be uncertain; left as it came is
                // no harm.
                failures << garbled + " -> " + Q(repaired);
            }
        }
    }
    qInfo("%d of %d restored exactly", exact, damaged);
    QVERIFY(damaged > 0);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    // A byte undefined in the code page may have been any of them, and
    // often more than one reads well (C4 8D is č, C4 8F ď): those are left
    // and said. What was dropped or made plain has one reading.
    if (damage != QLatin1String("undefined")) {
        QVERIFY2(exact * 100 >= damaged * 99, "fewer than 99 % restored");
    }
}

void TestRepair::partsAreRepaired_data() {
    QTest::addColumn<int>("reading");
    for (int i = 0; i < int(KnownReadings().size()); ++i) {
        if (KnownReadings()[size_t(i)].written == Charset::Utf8) {
            QTest::addRow("%s", codes::MixUpName(KnownReadings()[size_t(i)]).c_str()) << i;
        }
    }
}

void TestRepair::partsAreRepaired() {
    // Each language's text with one of its lines garbled, then with one
    // word of a line garbled: repaired, and the rest left byte for byte.
    QFETCH(int, reading);
    const Reading how = KnownReadings()[size_t(reading)];
    int garbled = 0;
    int repaired = 0;
    QStringList failures;
    const auto check = [&](const QStringList &Lines) {
        const QString text = Lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        if (text == OriginalText) {
            return;  // nothing in it that the mix-up changes
        }
        ++garbled;
        std::vector<Reading> used;
        std::vector<UndecidedWord> undecided;
        const QString result =
            QString::fromStdString(RepairParts(text.toStdString(), used, undecided));
        // Where two mix-ups garble the stretch alike, either may be named.
        if (result == OriginalText && used.size() == 1) {
            ++repaired;
        } else if (failures.size() < 5) {
            failures << text.section('\n', Garbled, Garbled) + " -> " +
                            result.section('\n', Garbled, Garbled);
        }
    };
    Q_UNUSED(check);
    for (const QString &language : Languages) {
        const QStringList lines = Sentences(language);
        OriginalText = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        for (int i = 0; i < lines.size(); ++i) {
            Garbled = i;
            QStringList one = lines;
            one[i] = GarbledByIconv(lines[i], how);
            check(one);
            // The longest word with a letter outside ASCII.
            QStringList words = lines[i].split(QLatin1Char(' '));
            int longest = -1;
            for (int w = 0; w < words.size(); ++w) {
                const bool wide = words[w].toUtf8().size() != words[w].size();
                if (wide && (longest < 0 || words[w].size() > words[longest].size())) {
                    longest = w;
                }
            }
            if (longest >= 0) {
                words[longest] = GarbledByIconv(words[longest], how);
                one = lines;
                one[i] = words.join(QLatin1Char(' '));
                check(one);
            }
        }
    }
    qInfo("%d of %d repaired exactly", repaired, garbled);
    QVERIFY2(repaired * 100 >= garbled * 99, qPrintable(failures.join('\n')));
}

void TestRepair::everyLanguageStaysAsItIs_data() {
    QTest::addColumn<QString>("language");
    const QStringList languages = LearnedLanguages();
    QVERIFY(languages.size() > 40);
    for (const QString &language : languages) {
        QTest::addRow("%s", qPrintable(language)) << language;
    }
}

void TestRepair::everyLanguageStaysAsItIs() {
    // Words of every language learned come out as they went in as UTF-8;
    // from a file in a code page that holds them, which glibc writes, all
    // but a few: eight words may hold one letter that two code pages read
    // as letters of two languages ("icosaèdre", "icosačdre").
    QFETCH(QString, language);
    QStringList changed;
    QStringList mistaken;
    int legacy = 0;
    for (const QString &text : SampleTexts(language, 60)) {
        const QByteArray line = (text + QLatin1Char('\n')).toUtf8();
        const std::string out = RepairText(line.toStdString()).repaired;
        if (out != line.toStdString()) {
            changed << text + " -> " + QString::fromStdString(out);
        }
        for (const char *code : {"ISO-8859-1", "CP1252", "ISO-8859-2", "CP1250"}) {
            const auto bytes = ByIconv("UTF-8", code, line);
            if (bytes && *bytes != line) {
                ++legacy;
                const std::string decoded = RepairText(bytes->toStdString()).repaired;
                if (decoded != line.toStdString()) {
                    mistaken << QString::fromLatin1(code) + ": " + text + " -> " +
                                    QString::fromStdString(decoded);
                }
            }
        }
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.mid(0, 8).join('\n')));
    qInfo("%lld of %d legacy texts mistaken", qlonglong(mistaken.size()), legacy);
    QVERIFY2(mistaken.size() * 100 <= legacy * 3, qPrintable(mistaken.mid(0, 8).join('\n')));
}

void TestRepair::forbiddenRepairs_data() {
    // Each rule that keeps a text as it came, with the texts it keeps: a
    // repair brings in nothing that does not fit the text around it, and a
    // text that reads as a known language is not changed on its letters
    // alone. The expected text is what --repair makes of it.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const auto add = [](const char *Rule, const char *Name, const char *Text,
                        const char *Expected) {
        QTest::addRow("%s: %s", Rule, Name)
            << QString::fromLatin1(Rule) << QString::fromUtf8(Text) << QString::fromUtf8(Expected);
    };
    const auto keep = [&](Forbidden Rule, const char *Name, const char *Text) {
        add(NameOf(Rule), Name, Text, Text);
    };
    // A soft hyphen after Ě is, as UTF-8 read as Windows-1250, a combining
    // circumflex below.
    keep(Forbidden::CombiningMark, "soft hyphen in capitals", "ZMĚ\u00ADNĚN");
    keep(Forbidden::CombiningMark, "soft hyphen in a small word", "ZMĚ\u00ADněno");
    // Ć and ™ are, read as Windows-1250, the bytes of ƙ.
    keep(Forbidden::SmallInCapitals, "trade mark after capitals", "ZASTOSOWAĆ™");
    keep(Forbidden::ForeignLetter, "Extended-B letter after small ones", "znackaĆ™");
    // É and ® are, read as Windows-1252, the bytes of IPA ɮ; É and › of ɛ.
    keep(Forbidden::IpaOrBox, "registered after capitals", "NESTLÉ®");
    keep(Forbidden::IpaOrBox, "IPA inside a word", "nÉ›m");
    // A power ends a unit, not a longer word: ISO 8859-1 shows ł so.
    keep(Forbidden::StuckSymbol, "a power after a word longer than a unit",
         "Łukasz zapomniał kluczy");
    // Read as a known language, all its letters its own.
    const char *language = "reads as its language";
    add(language, "Estonian", "peab sõne2 seostama kõik", "peab sõne2 seostama kõik");
    add(language, "Icelandic", "Smelltu á hægri músarhnappinn og veldu niður.",
        "Smelltu á hægri músarhnappinn og veldu niður.");
    add(language, "Norwegian", "for å aktivere mønstergjenkjenning",
        "for å aktivere mønstergjenkjenning");
    add(language, "Danish", "Ørsted og Århus", "Ørsted og Århus");
    add(language, "French, short", "où Tino", "où Tino");
    // Å and a no-break space are, as UTF-8 read as ISO 8859-1, the bytes
    // of Š; Norwegian writes Å before a space.
    add(language, "Norwegian capitals before no-break spaces", "SLÅ\u00A0_PÅ\u00A0",
        "SLÅ\u00A0_PÅ\u00A0");
    add(language, "Norwegian capitals, a no-break space lost", "Trykk SLÅ\u00A0PÅ",
        "Trykk SLÅ\u00A0PÅ");
    add(language, "Portuguese with soft hyphens",
        "Não é possí\u00ADvel usar a opção de con\u00ADfiguração.",
        "Não é possí\u00ADvel usar a opção de con\u00ADfiguração.");
    add(language, "Italian, one-letter words",
        "se la versione GUI di vim è disponibile. oppure utilizza vim, se gvim non è disponibile.",
        "se la versione GUI di vim è disponibile. oppure utilizza vim, se gvim non è disponibile.");
    add(language, "leetspeak", "Ð4rk L0rÐ", "Ð4rk L0rÐ");
    // Found by fuzzing: a word of the Occitan dictionary, its words around
    // reading as Spanish.
    add(language, "Occitan among repeated words",
        "vascon jaguda perseverar argilièira tomista tomista tomista tomista tomista",
        "vascon jaguda perseverar argilièira tomista tomista tomista tomista tomista");
    // Found by fuzzing: a repair that moves letters about, in a line whose
    // letters some language holds.
    add(language, "a symbol after a no-break space", "é\u00A0© z", "é\u00A0© z");
    // Found by fuzzing: words of the Lithuanian dictionary, one repeated,
    // the line reading better as Upper Sorbian.
    add(language, "Lithuanian among repeated words",
        "rekonstrukcija sprąstis rekonstrukcija rekonstrukcija studentija rekonstrukcija "
        "municipalinis",
        "rekonstrukcija sprąstis rekonstrukcija rekonstrukcija studentija rekonstrukcija "
        "municipalinis");
    // However often they are repeated.
    for (const char *text :
         {"rekonstrukcija sprąstis rekonstrukcija bambsoti pagruzdo valda darvinizmas "
          "rekonstrukcija rekonstrukcija rekonstrukcija duslintuvas dotnuvietis atmaina "
          "staugūnas daina",
          "dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt "
          "rekonstrukcija sprąstis rekonstrukcija nešlovė minga rekonstrukcija"}) {
        add(language, "Lithuanian among words repeated more", text, text);
    }
    // A letter of the rest of the line that the repair's language lacks.
    add(language, "Lithuanian, a letter no Central European language has",
        "dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt sąauginis dzvakt superfosfatas "
        "imtis tryškinti studentija valda šalitvorė",
        "dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt sąauginis dzvakt superfosfatas "
        "imtis tryškinti studentija valda šalitvorė");
    // A word of the dictionaries with a letter foreign to the line's language.
    for (const char *text :
         {"stagarynas festivalis geologinis guža",
          "stagarynas festivalis geologinis guža valda "
          "valda valda valda",
          "arkivyskupas deficitas deficitas kvykt guža darbingas koloidinis deficitas"}) {
        add(language, "Lithuanian, a Slovak word in a Lithuanian line", text, text);
    }
    for (const char *text :
         {"apelable tomista tomista tomista inoperable tomista petofièira tomista",
          "apelable tomista tomista tomista tomista tomista idrobiologista inoperable tomista "
          "petofièira tomista",
          "apelable tomista jutge tomista inoperable tomista petofièira tomista tomista inoperable "
          "ni azimutada tomista"}) {
        add(language, "Occitan, a letter the line's language lacks", text, text);
    }
    // A word with a telling letter that no dictionary holds.
    add(language, "Lithuanian, no word the dictionaries know",
        "dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt sąauginis dzvakt superfosfatas "
        "kiaukčiojo traleris dvimetrinis",
        "dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt dzvakt sąauginis dzvakt superfosfatas "
        "kiaukčiojo traleris dvimetrinis");
    // Unless the whole line reads far better in the repair's language.
    add(language, "Hungarian, a letter also Guarani, the line speaks",
        "A gyerekek a kertben játszottak, amíg el nem kezdett esni az esõ.",
        "A gyerekek a kertben játszottak, amíg el nem kezdett esni az eső.");
    // One letter alone in a line no language holds all the letters of
    // must read far better: a typo in the Spanish manual page of apropos
    // (man-db).
    const char *typo =
        "Interpreta cada palabra clave como un patrón que contiene comodines de "
        "estilo shell.  Cada palabra clave será analizada para ver si coincide con "
        "los nombres de página y con las descripciones independientemente.  Si "
        "tambień se utiliza --exact, una coincidencia será solo encontrada si una "
        "palabra clave expandida coincide con una descripción o nombre de página "
        "entera.";
    add(language, "a typo's foreign letter in Spanish", typo, typo);
    // A troff escape in a Japanese manual page (manpages-ja, troff.1).
    add(language, "a symbol after an escape", "\\s±[n]", "\\s±[n]");
    add(language, "a typo's foreign letter, the line writing the repair's",
        "El niño tambień come pan.", "El niño tambień come pan.");
    // A garbled word in a good line is repaired alone.
    const char *alone = "a word alone";
    add(alone, "a word of the dictionaries beside it kept", "pouľi» na hľadanie",
        "použiť na hľadanie");
    add(alone, "UTF-8 explains the word an 8-bit reading leaves signs in",
        "Nastavenia pre uĹľivateli sú v ponuke.", "Nastavenia pre uživateli sú v ponuke.");
    add(alone, "garbled twice, undone twice", "souborÃ…Â¯", "souborů");
    add(alone, "garbled twice among fine words, undone twice",
        "Meine Großmutter backt jeden Sonntag einen KÄ‚Â¤sekuchen.",
        "Meine Großmutter backt jeden Sonntag einen Käsekuchen.");
    add(alone, "a code page read for another, two readings: the one that makes a word",
        "£¹ka za domem jest pełna maków i chabrów.", "Łąka za domem jest pełna maków i chabrów.");
    add(alone, "garbled twice, not undone once into foreign letters",
        "Đak je zaboravio biljeÄąÄľnicu kod kuće.", "Đak je zaboravio bilježnicu kod kuće.");
    add(alone, "a code page read for another, in one word",
        "Ovaj tjedan moram završiti izvje¹æe o poslovanju tvrtke.",
        "Ovaj tjedan moram završiti izvješće o poslovanju tvrtke.");
    add(alone, "garbled twice with a no-break space, not once with a letter lost",
        "ÄšÂ\u00A0etali smo uz more do kasno u noć.", "Šetali smo uz more do kasno u noć.");
    add(alone, "a code page read for another, a word of the dictionaries beside it kept",
        "Chlapec zjedol \u009Atyri rožky s maslom.", "Chlapec zjedol štyri rožky s maslom.");
    add(alone, "a code page read for another, a quote stuck to the word",
        "V stredu ráno príde technik opravi» ústredné kúrenie.",
        "V stredu ráno príde technik opraviť ústredné kúrenie.");
    add(alone, "a code page read for another, in a word that only looks like UTF-8",
        "Šumava je v zimě tichá a zasnì¾ená.", "Šumava je v zimě tichá a zasněžená.");
    add(alone, "a code page read for another, a power after a word",
        "Łukasz zapomnia³ kluczy i czekał godzinę pod drzwiami.",
        "Łukasz zapomniał kluczy i czekał godzinę pod drzwiami.");
    add(alone, "a code page read for another, a word of the dictionaries before a comma kept",
        "Zimą często pada śnieg, a drogi bywają \u009Cliskie.",
        "Zimą często pada śnieg, a drogi bywają śliskie.");
    // A letter standing alone, a word of its own, tells no code page: Ě is
    // ISO 8859-2 as much as Ì is ISO 8859-1. It goes only with a repair
    // the lines around speak for.
    const char *letterAlone = "a letter alone";
    for (const char *lone : {" Ě ", " Ů ", " Ţ ", " ě ", " ů ", " ţ ", "Ě ", "x ů y"}) {
        add(letterAlone, lone, lone, lone);
    }
    add(letterAlone, "carried by a garbled line", "Perché la cittŕ č giŕ cosě\n Ě ",
        "Perché la città è già così\n Ì ");
    // A character lost on the way is restored only where one reading fits.
    add("one reading fits", "a lost byte two letters may fill", "PĹ\uFFFDĂŤKAZU", "PĹ\uFFFDĂŤKAZU");
    add("one reading fits", "a lost byte after Ĺ, Ł or Ř, both Upper Sorbian",
        "Ĺ\uFFFDĂłdka a Ĺ\uFFFDeka", "Łódka a Ĺ\uFFFDeka");
    add("one reading fits", "a byte shown as U+FFFD where č and ď both fit",
        "ZaÄ\uFFFDÃ¡tek filmu byl dlouhÃ½.", "ZaÄ\uFFFDátek filmu byl dlouhý.");
    add("one reading fits", "a no-break space made plain, two readings of the rest",
        "Ĺ umenje reke se sliĹĄi vse do hiĹĄe.", "Šumenje reke se sliši vse do hiše.");
    add("one reading fits", "a no-break space made plain after Š: a capital alone is no word",
        "Ĺ etali smo uz more do kasno u noÄ‡.", "Šetali smo uz more do kasno u noć.");
    add("one reading fits", "a lost byte that would make a capital alone, left",
        "Ĺ\uFFFD a legjobb barĂˇtom mĂˇr ĂłvodĂˇs korunk Ăłta.",
        "Ĺ\uFFFD a legjobb barátom már óvodás korunk óta.");
    add("one reading fits", "a byte shown as U+FFFD after a lead, one letter of the line's",
        "Vsako jutro teÄ\uFFFDem okoli jezera.", "Vsako jutro tečem okoli jezera.");
    add("one reading fits", "a byte shown as U+FFFD, a capital alone that is a word",
        "Å\uFFFD a legjobb barÃ¡tom", "Ő a legjobb barátom");
    add("one reading fits", "a sentence starts with a capital",
        "Ä\uFFFDak je zaboravio biljeĹľnicu kod kuÄ‡e.", "Đak je zaboravio bilježnicu kod kuće.");
    add("one reading fits", "a sentence starts with a capital, after spaces",
        "  Ä\uFFFDak je zaboravio biljeĹľnicu kod kuÄ‡e.",
        "  Đak je zaboravio bilježnicu kod kuće.");
    add("one reading fits", "a sentence starts with a capital, none of the line's",
        "Ä\uFFFDon mi se odlijepio od cipele.", "Ä\uFFFDon mi se odlijepio od cipele.");
    add("one reading fits", "a damaged word judged in its line, where č and Đ both fit",
        "Zimi Ä\uFFFDesto pada snijeg, a ceste su skliske.",
        "Zimi Ä\uFFFDesto pada snijeg, a ceste su skliske.");
    add("one reading fits", "a no-break space made plain after a lead alone",
        "Ĺ el je po vodo k vodnjaku.", "Šel je po vodo k vodnjaku.");
    add("one reading fits", "a no-break space made plain after a lead alone, Windows-1252",
        "Å el je po vodo k vodnjaku.", "Šel je po vodo k vodnjaku.");
    add(language, "a letter named alone before a word", "Ĺ je písmeno slovenskej abecedy.",
        "Ĺ je písmeno slovenskej abecedy.");
    add(language, "a Norwegian word of one letter", "Å lese er gøy, sa hun.",
        "Å lese er gøy, sa hun.");
    add(alone, "one letter, the line writing the repair's", "Naša hèi se uči igrati klavir.",
        "Naša hči se uči igrati klavir.");
    add(alone, "a word of the dictionaries into another, one garbled word for it",
        "\u009Atyri rožky", "štyri rožky");
    add(alone, "a word of the dictionaries into another, one garbled word for it, left",
        "Chlapec zjedol ątyri roľky s maslom.", "Chlapec zjedol štyri roľky s maslom.");
    add(alone, "UTF-8 read as one of two code pages: the one that makes a word",
        "Ľúbim ťa viac, než si myslĂ­ĹĄ.", "Ľúbim ťa viac, než si myslíš.");
    add(alone, "a word of the dictionaries in a line that may be foreign, its letters speak",
        "Sunce je izaąlo iza brda.", "Sunce je izašlo iza brda.");
    add("one reading fits", "a no-break space made plain: the word made is the dictionaries'",
        "Ĺ ibenik je ljeti pun turista.", "Šibenik je ljeti pun turista.");
    add(language,
        "a one-letter word speaks for no letters, a no-break space made plain, in a line "
        "that may be Danish",
        "Å ibenik je ljeti pun turista.", "Å ibenik je ljeti pun turista.");
    add(language, "a no-break space made plain: a short word of the dictionaries tells little",
        "Písmeno Ĺ a písmeno Ľ.", "Písmeno Ĺ a písmeno Ľ.");
    // Still repaired: what the rules let through.
    const char *through = "let through";
    add(through, "ß among capitals is German", "STRAÃŸE", "STRAßE");
    add(through, "a garbled Czech line",
        "PĹ™Ă­liĹˇ ĹľluĹĄouÄŤkĂ˝ kĹŻĹ\u0088 ĂşpÄ›l ÄŹĂˇbelskĂ© Ăłdy.",
        "Příliš žluťoučký kůň úpěl ďábelské ódy.");
    add(through, "Croatian in Danish letters", "Kuæi æemo stiæi prije ponoæi.",
        "Kući ćemo stići prije ponoći.");
    add(through, "a Slovak word whose rival is Swedish",
        "Tegnap este a nagymamĂĄval sĂŠtĂĄlni mentĂźnk a folyĂł mentĂŠn.",
        "Tegnap este a nagymamával sétálni mentünk a folyó mentén.");
}

void TestRepair::forbiddenRepairs() {
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // A rule that forbids a repair forbids what a mix-up would make of the
    // text, damaged on the way or not.
    bool named = false;
    bool forbids = false;
    for (int i = 0; i <= int(Forbidden::ForeignLetter); ++i) {
        named = named || rule == QString::fromLatin1(NameOf(Forbidden(i)));
    }
    for (const Reading &reading : KnownReadings()) {
        std::optional<std::u32string> candidate = Ungarble(U32(text), reading);
        if (!candidate && reading.written == Charset::Utf8 && reading.times == 1) {
            if (const auto damaged = UngarbleDamaged(U32(text), reading.read)) {
                candidate = damaged->text;
            }
        }
        if (candidate && *candidate != U32(text)) {
            const auto by = ForbiddenBy(U32(text), *candidate);
            forbids = forbids || (by && QString::fromLatin1(NameOf(*by)) == rule);
        }
    }
    QVERIFY(forbids || !named);
    const std::string in = (text + QLatin1Char('\n')).toStdString();
    QCOMPARE(QString::fromStdString(RepairText(in).repaired), expected + QLatin1Char('\n'));
}

void TestRepair::everyCharacterAloneStaysAsItIs_data() {
    // Each character of the upper halves of ISO 8859-2 and Windows-1250,
    // as glibc decodes them: a character alone is no sign of a mix-up.
    QTest::addColumn<QString>("character");
    for (const char *encoding : {"ISO-8859-2", "CP1250"}) {
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const QString c = CharByIconv(encoding, byte);
            // ISO 8859-2 has C1 controls below 0xA0, which no text holds.
            if (c.isNull() || (c.size() == 1 && c.front().category() == QChar::Other_Control)) {
                continue;
            }
            QTest::addRow("%s 0x%02X %s", encoding, byte, qPrintable(c)) << c;
        }
    }
}

void TestRepair::everyCharacterAloneStaysAsItIs() {
    // Alone, between spaces, before a line's end and in short phrases:
    // --repair gives each text back as it came.
    QFETCH(QString, character);
    const QStringList forms = {QStringLiteral("%1"),
                               QStringLiteral(" %1 "),
                               QStringLiteral("%1 "),
                               QStringLiteral(" %1"),
                               QStringLiteral("%1\n"),
                               QStringLiteral("x %1 y"),
                               QStringLiteral("Znak %1 je v tabulce."),
                               QStringLiteral("The sign %1 stands in the table.")};
    QStringList changed;
    for (const QString &form : forms) {
        const std::string text = form.arg(character).toStdString();
        const std::string out = RepairText(text).repaired;
        if (out != text) {
            changed << QString::fromStdString(text) + QStringLiteral(" -> ") +
                           QString::fromStdString(out);
        }
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
}

void TestRepair::dictionaryWordsAreKnown_data() {
    QTest::addColumn<QString>("dictionary");
    for (const char *dictionary : {"cs_CZ", "pl_PL", "sk_SK", "sl_SI", "hr_HR"}) {
        QTest::addRow("%s", dictionary) << QString::fromLatin1(dictionary);
    }
}

void TestRepair::dictionaryWordsAreKnown() {
    // Every word the dictionary lists with š ž ś ź ą ľ ť is known, in any
    // case; the same words with ISO 8859-2 read as Windows-1250 seldom are.
    QFETCH(QString, dictionary);
    static const QRegularExpression tellingLetter(QStringLiteral("[šžśźąľťŠŽŚŹĄĽŤ]"));
    int telling = 0;
    int garbledKnown = 0;
    QStringList unknown;
    for (const QString &word : DictionaryWords(dictionary)) {
        if (!word.contains(tellingLetter)) {
            continue;
        }
        ++telling;
        for (const QString &form : {word, word.toUpper()}) {
            if (!KnownWord(U32(form)) && unknown.size() < 5) {
                unknown << form;
            }
        }
        const auto garbled = Garble(U32(word), {Charset::Iso8859_2, Charset::Windows1250, 1});
        garbledKnown += garbled && *garbled != U32(word) && KnownWord(*garbled) ? 1 : 0;
    }
    QVERIFY(telling > 1000);
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
    qInfo("%d of %d garbled words known", garbledKnown, telling);
    QVERIFY(garbledKnown * 100 < telling);
}

void TestRepair::lettersAloneAreRepairedByTheirWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reading");
    // ISO 8859-2 read as Windows-1250 shows ž as ľ and š as ą, letters of
    // Slovak and Polish; read as ISO 8859-1, ž and ľ both show as ¾. Only
    // the words tell.
    const Reading latin2As1250{Charset::Iso8859_2, Charset::Windows1250, 1};
    const Reading latin2AsLatin1{Charset::Iso8859_2, Charset::Iso8859_1, 1};
    const Reading cp1250As1252{Charset::Windows1250, Charset::Windows1252, 1};
    const struct {
        const char *text;
        Reading how;
    } rows[] = {
        {"Nôž leží na stole.", latin2As1250},
        {"Už je večer a všichni jdou domů.", latin2As1250},
        {"Každý deň chodí až k rieke.", latin2As1250},
        {"Ležal je na žaru.", latin2As1250},
        {"Ľuboš má nové lyže.", latin2As1250},
        {"Na stole ležal nôž.", latin2AsLatin1},
        {"Veľa ľudí čaká na vlak.", cp1250As1252},
    };
    for (const auto &row : rows) {
        const QString text = QString::fromUtf8(row.text);
        const auto found =
            std::find_if(KnownReadings().begin(), KnownReadings().end(), [&](const Reading &R) {
                return R.written == row.how.written && R.read == row.how.read && R.times == 1;
            });
        QTest::addRow("%s: %s", codes::MixUpName(row.how).c_str(), row.text)
            << text << int(found - KnownReadings().begin());
    }
}

void TestRepair::lettersAloneAreRepairedByTheirWords() {
    QFETCH(QString, text);
    QFETCH(int, reading);
    const QString garbled = GarbledByIconv(text, KnownReadings()[size_t(reading)]);
    QVERIFY(garbled != text);
    QCOMPARE(Repaired(garbled), text);
    // And the text as it was is left alone.
    QCOMPARE(Repaired(text), text);
}

void TestRepair::cleanTextStaysAsItIs_data() {
    QTest::addColumn<QString>("text");
    for (const QString &language : Languages) {
        for (const QString &sentence : Sentences(language)) {
            QTest::addRow("%s: %s", qPrintable(language), qPrintable(sentence.left(30)))
                << sentence;
        }
    }
    for (const QString &sentence : Lines(QStringLiteral(TEXTS_DIR "/other/other.txt"))) {
        QTest::addRow("%s", qPrintable(sentence.left(40))) << sentence;
    }
    // Correct text of every kind: the seven languages and others, capitals,
    // names, numbers with symbols, code and SQL; and running text of the
    // translated manual pages and Debian's documents of other languages.
    for (const char *folder : {"/clean", "/manpages", "/docs"}) {
        const QDir clean(QLatin1String(TEXTS_DIR) + QLatin1String(folder));
        for (const QString &file : clean.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            const QStringList lines = Lines(clean.filePath(file));
            for (int i = 0; i < lines.size(); ++i) {
                QTest::addRow("%s:%d", qPrintable(file), i + 1) << lines[i];
            }
            QTest::addRow("%s whole", qPrintable(file)) << lines.join(QLatin1Char('\n'));
        }
    }
}

void TestRepair::cleanTextStaysAsItIs() {
    QFETCH(QString, text);
    const Finding finding = DiagnoseText(U32(text));
    QVERIFY2(finding.kind == Finding::Kind::Clean, codes::MixUpName(finding.reading).c_str());
    // Nor is a word of it said to be left garbled.
    QCOMPARE(finding.undecided, 0L);
    std::vector<Reading> used;
    std::vector<UndecidedWord> undecided;
    QCOMPARE(QString::fromStdString(RepairParts(text.toStdString(), used, undecided)), text);
    QCOMPARE(undecided.size(), size_t(0));
    // And as a file: its bytes are UTF-8, none a code page's by chance.
    const std::string file = text.toStdString() + '\n';
    QCOMPARE(QString::fromStdString(RepairText(file).repaired), QString::fromStdString(file));
}

void TestRepair::legacySentencesAreToldApart_data() {
    QTest::addColumn<int>("charset");
    for (const Charset charset : SingleByteCharsets) {
        QTest::addRow("%s", NameOf(charset)) << int(charset);
    }
}

void TestRepair::legacySentencesAreToldApart() {
    // Each sentence of the seven languages alone in a code page, then all of
    // a language's sentences as one document. A single sentence may hold
    // only letters two code pages share and one each reads as another
    // letter of the language ("vežami", "veľami"); a document is never
    // mistaken.
    QFETCH(int, charset);
    const char *name = IconvName(Charset(charset));
    int sentences = 0;
    int told = 0;
    QStringList failures;
    for (const QString &language : Languages) {
        const QStringList lines =
            Sentences(language) + Lines(QStringLiteral(TEXTS_DIR "/clean/%1.txt").arg(language));
        QByteArray document;
        QString original;
        for (const QString &sentence : lines) {
            const auto bytes = ByIconv("UTF-8", name, sentence.toUtf8());
            if (!bytes || *bytes == sentence.toUtf8()) {
                continue;  // not in the code page, or plain ASCII
            }
            ++sentences;
            const Charset found = DiagnoseLegacy(bytes->toStdString());
            if (Q(*Decode(bytes->toStdString(), found)) == sentence) {
                ++told;
            } else if (failures.size() < 5) {
                failures << sentence + QStringLiteral(" taken for ") + NameOf(found);
            }
            document += *bytes + '\n';
            original += sentence + QLatin1Char('\n');
        }
        if (!document.isEmpty()) {
            const Charset found = DiagnoseLegacy(document.toStdString());
            QCOMPARE(Q(*Decode(document.toStdString(), found)), original);
        }
    }
    // A Romanian page, in the code pages that have its letters.
    QByteArray page;
    QString original;
    for (const QString &sentence : Lines(QStringLiteral(TEXTS_DIR "/clean/ro.txt"))) {
        if (const auto bytes = ByIconv("UTF-8", name, sentence.toUtf8())) {
            page += *bytes + '\n';
            original += sentence + QLatin1Char('\n');
        }
    }
    if (!original.isEmpty()) {
        const Charset found = DiagnoseLegacy(page.toStdString());
        QCOMPARE(Q(*Decode(page.toStdString(), found)), original);
    }
    qInfo("%d of %d sentences told apart", told, sentences);
    QVERIFY(sentences > 0);
    QVERIFY2(told * 100 >= sentences * 99, qPrintable(failures.join('\n')));
}

void TestRepair::legacySentenceReadsAsWords_data() {
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QByteArray>("codePage");  // as iconv names it
    // Another code page reads a letter as a mark where a letter must stand.
    QTest::newRow("dash for a letter at a line's start, ISO 8859-2")
        << QStringLiteral("Đon mi se odlijepio od cipele.") << QByteArray("ISO-8859-2");
    QTest::newRow("dash for a letter at a line's start, IBM 852")
        << QStringLiteral("Đurđice cvatu u svibnju.") << QByteArray("CP852");
    QTest::newRow("dash inside a word")
        << QStringLiteral("Međutim, vlak je kasnio pola sata.") << QByteArray("CP852");
    QTest::newRow("dash for a letter at a word's end")
        << QStringLiteral("Ayer llovió tanto que se inundó el garaje.")
        << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("dashes for letters inside a word")
        << QStringLiteral("Invoegen nieuwe tekst, vóór de cursor.")
        << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("ellipsis before small letters")
        << QStringLiteral("Ölwechsel und Reifenwechsel erledigen wir in einer Stunde.")
        << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("no-break space inside a word")
        << QStringLiteral("Kŕdeľ vtákov preletel ponad dedinu.") << QByteArray("CP852");
    QTest::newRow("no-break space after a letter that is no word")
        << QStringLiteral("Echemos un vistazo rápido a la entrada de falcot.org.")
        << QByteArray("CP852");
    QTest::newRow("no-break space between a word and a space")
        << QStringLiteral("Está chovendo muito, é melhor levar guarda-chuva.")
        << QByteArray("CP852");
    QTest::newRow("a low quote alone")
        << QStringLiteral("Se y é infinito positivo e x é infinito negativo.")
        << QByteArray("CP852");
    QTest::newRow("ů after a vowel")
        << QStringLiteral(
               "umount() e umount2() rimuovono il filesystem (più alto) montato su target.")
        << QByteArray("ISO-8859-1");
    QTest::newRow("ů after a vowel in a borrowed word")
        << QStringLiteral("Seznam rádiů a médií.") << QByteArray("ISO-8859-2");
    QTest::newRow("the florin sign in a word")
        << QStringLiteral("NESTLÉ® is hiring packaging operators for its new plant.")
        << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("a quote for a letter after a vowel at a word's end")
        << QStringLiteral("Aquí estan las referencias de este documento.")
        << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("a low quote opened and never closed")
        << QStringLiteral("Die Erstellung eines RAID-1 erfolgt auf ähnliche Weise.")
        << QByteArray("CP852");
    QTest::newRow("capital between a capital and a small letter")
        << QStringLiteral("Ząb boli mnie od wczoraj wieczorem.") << QByteArray("CP852");
    QTest::newRow("a quote for a letter inside a word")
        << QStringLiteral("Esto es equivalente a cualquiera de las siguientes líneas.")
        << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("a quote for a letter between consonants")
        << QStringLiteral(
               "dpkg-gensymbols: advertencia: hay símbolos nuevos en el fichero de "
               "símbolos: ...")
        << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("a dash for a letter at a word's end, before a space")
        << QStringLiteral("Crypt, una funció d'un sol sentit.") << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("a quote for a letter at a word's end")
        << QStringLiteral("TIP Debian myslí na ty, co nemluví anglicky.")
        << QByteArray("MAC-CENTRALEUROPE");
    // The dictionaries speak: a word they do not know of a language whose
    // words they all hold is a sign, each one they know a likelier text.
    QTest::newRow("quotes that pair up but make no word")
        << QStringLiteral("Ťažko povedať, kto má pravdu.") << QByteArray("ISO-8859-2");
    QTest::newRow("a word known, a letter of the language unknown")
        << QStringLiteral("Pre poľadovicu bola cesta cez sedlo zatvorená.") << QByteArray("CP1250");
    QTest::newRow("a word known, no word of the other")
        << QStringLiteral("Ząb boli mnie od wczoraj wieczorem.") << QByteArray("MAC-CENTRALEUROPE");
    // Marks and words where they belong, which no other reading may beat.
    QTest::newRow("an apostrophe where another code page has a letter")
        << QStringLiteral("Il reste encore trois places pour l’excursion de samedi.")
        << QByteArray("CP1252");
    QTest::newRow("apostrophes of contractions and names")
        << QStringLiteral("We meet at nine o’clock at O’Brien’s pub, and nothin’ else.")
        << QByteArray("CP1252");
    QTest::newRow("apostrophes beside a vowel")
        << QStringLiteral("Ma’lumot uchun rahmat. Y’know, it was rock’n’roll.")
        << QByteArray("CP1252");
    QTest::newRow("apostrophes of words cut")
        << QStringLiteral("Rock ’n’ roll: the kids’ room, y’all should’ve seen it…")
        << QByteArray("CP1252");
    QTest::newRow("em dashes between words, closed up")
        << QStringLiteral("The results—though late—were worth the wait.") << QByteArray("CP1252");
    QTest::newRow("em dash after a closing mark")
        << QStringLiteral("Sales grew 12%—the best year since 2019—and costs fell.")
        << QByteArray("CP1252");
    QTest::newRow("hyphenation points between letters")
        << QStringLiteral(
               "Ein\u00ADstel\u00ADlun\u00ADgen über\u00ADneh\u00ADmen und spei\u00ADchern")
        << QByteArray("ISO-8859-1");
    QTest::newRow("low quotes that close")
        << QStringLiteral("Er sagte: „Morgen komme ich wieder.“") << QByteArray("CP1252");
    QTest::newRow("dash between words")
        << QStringLiteral("Vlak Praha–Brno jede každou hodinu.") << QByteArray("CP1250");
    QTest::newRow("dash between small words")
        << QStringLiteral("Trať Ústí–Děčín je uzavřená.") << QByteArray("CP1250");
    QTest::newRow("ellipsis at a word's end")
        << QStringLiteral("A pak přišla zima… a sníh.") << QByteArray("CP1250");
    QTest::newRow("no-break space after a word of one letter")
        << QStringLiteral("Byli jsme v\u00A0lese a\u00A0v\u00A0poli.") << QByteArray("ISO-8859-2");
    QTest::newRow("no-break space after a word of one letter, Windows-1250")
        << QStringLiteral("Šli jsme k\u00A0řece a\u00A0z\u00A0lesa.") << QByteArray("CP1250");
    QTest::newRow("guillemets the German way round")
        << QStringLiteral("Für »Lese«-Aktionen oder andere Aktionen, die weniger gefährlich sind.")
        << QByteArray("ISO-8859-1");
    QTest::newRow("rules of a table's row beside its words")
        << QStringLiteral("│thunderbird │V:56, I:123 │Programm mit grafischer Oberfläche │")
        << QByteArray("CP852");
    QTest::newRow("a letter read as a no-break space after a space")
        << QStringLiteral("│audio   │aparelho de áudio    │") << QByteArray("CP852");
    QTest::newRow("an ellipsis for a letter after a hyphen")
        << QStringLiteral("set_var EASYRSA_REQ_CITY        \"Saint-Étienne\"")
        << QByteArray("ISO-8859-1");
    // A table of a code page's characters names each one.
    QTest::newRow("a character beside its name")
        << QStringLiteral("266   182   B6\t    ś\t    LATIN SMALL LETTER S WITH ACUTE")
        << QByteArray("ISO-8859-2");
    QTest::newRow("a character beside its name, Windows-1250")
        << QStringLiteral("321   209   D1\t  Ń\tLATIN CAPITAL LETTER N WITH ACUTE")
        << QByteArray("CP1250");
    QTest::newRow("a Spanish opening mark never closed")
        << QStringLiteral("Oven temperature: 180 °C (356 °F).") << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("an accent alone")
        << QStringLiteral("Málaga · Córdoba · Sevilla") << QByteArray("CP1250");
    QTest::newRow("single guillemets that pair up")
        << QStringLiteral("Sie fragte: «Hast du ‹Der kleine Prinz› schon gelesen?»")
        << QByteArray("CP1252");
    QTest::newRow("a small letter among capitals")
        << QStringLiteral("360   240   F0\t  đ\tD MINÚSCULO RISCADO") << QByteArray("CP852");
    // A letter of the language that few of its words hold, but common ones.
    QTest::newRow("a letter of one word, French")
        << QStringLiteral("Où as-tu rangé les clés de la voiture ?") << QByteArray("ISO-8859-1");
    QTest::newRow("a closing quote for a capital that is a word")
        << QStringLiteral("È vietato fumare all’interno dell’edificio.") << QByteArray("CP1252");
    QTest::newRow("a closing quote alone that nothing opens")
        << QStringLiteral("EACCES È stato tentato il montaggio di un filesystem in sola lettura.")
        << QByteArray("ISO-8859-1");
    QTest::newRow("a frame's corner alone")
        << QStringLiteral("È possibile creare un file system ext4 in questa immagine di disco.")
        << QByteArray("ISO-8859-1");
    QTest::newRow("a small letter alone after an elision")
        << QStringLiteral("Scusi, sa dov’è la fermata dell’autobus?") << QByteArray("CP1252");
    QTest::newRow("guillemets spaced the French way")
        << QStringLiteral("Il a dit « bonjour » et il est parti.") << QByteArray("CP1252");
    QTest::newRow("a capital alone that is a word, Hungarian")
        << QStringLiteral("Ő a legjobb barátom már óvodás korunk óta.") << QByteArray("ISO-8859-2");
    QTest::newRow("a capital beyond Latin-1 for a capital that is a word")
        << QStringLiteral("È possibile salvare il file più tardi.") << QByteArray("ISO-8859-1");
    QTest::newRow("capitals of an abbreviation")
        << QStringLiteral("Předseda ČSSD řekl, že ÚOHS rozhodl.") << QByteArray("CP852");
    QTest::newRow("a word of a language no code page writes")
        << QStringLiteral("Cena: 1 250 Kč (50 €)") << QByteArray("CP1250");
    QTest::newRow("a word of another language known, a likelier text")
        << QStringLiteral("Im Winter schneit es oft, und die Straßen sind glatt.")
        << QByteArray("MAC-CENTRALEUROPE");
    // A symbol alone, where another code page has a capital that is no word.
    QTest::newRow("a copyright sign, not Š")
        << QStringLiteral("Copyright © 1995-2003 Free Software Foundation, Inc.")
        << QByteArray("ISO-8859-1");
    QTest::newRow("a copyright sign, not Š, Indonesian")
        << QStringLiteral("Hak Cipta © 2022 Free Software Foundation, Inc.")
        << QByteArray("CP1252");
    QTest::newRow("an initial with its stop")
        << QStringLiteral("Napsal J. Š. Novák v Praze.") << QByteArray("ISO-8859-2");
    // Romanian's ș and ț as ISO 8859-2 writes them, with a cedilla.
    QTest::newRow("Romanian letters with a cedilla")
        << QStringLiteral("Ciorba de burtă se serveşte cu smântână şi ardei iute.")
        << QByteArray("ISO-8859-2");
    QTest::newRow("a small letter alone that is no word")
        << QStringLiteral("Il caffè è pronto, vieni a prenderlo!") << QByteArray("CP1252");
    QTest::newRow("a small letter alone with its stop")
        << QStringLiteral("Zákon č. 89/2012 Sb. platí od roku 2014.") << QByteArray("ISO-8859-2");
    QTest::newRow("a small letter alone that is a word, Hungarian")
        << QStringLiteral("Tudom, hogy ő a legjobb barátom.") << QByteArray("CP1250");
    QTest::newRow("a vowel alone that is a word")
        << QStringLiteral("È già mezzanotte, andiamo a dormire.") << QByteArray("ISO-8859-1");
    // A document of lines in different languages, the code pages' letters
    // alike to the model of the whole: each line read in its own (Debian
    // Reference, Italian).
    QTest::newRow("an Italian document, line by line")
        << QStringLiteral(
               "Seguendo un suggerimento di Josip Rodin, che è stato molto attivo nel "
               "DDP (Debian Documentation Project), è stata creata la \"Debian "
               "Reference (versione 1, 2001-2007) come parte della documentazione del "
               "DDP.\nSi può spegnere il sistema dalla riga di comando nella modalità "
               "single-user.")
        << QByteArray("ISO-8859-1");
    // Letters whose bytes happen to be UTF-8 of another script ("Poޡd",
    // "DҠblova"), then a byte that is none: no broken UTF-8; or no such
    // byte at all ("Pޒlohy").
    QTest::newRow("UTF-8 by chance, Mac Central European")
        << QStringLiteral("Pořád nevím, jestli si mám koupit kolo, nebo koloběžku.")
        << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("UTF-8 by chance throughout, Mac Central European")
        << QStringLiteral("Přílohy k dopisu") << QByteArray("MAC-CENTRALEUROPE");
    QTest::newRow("UTF-8 by chance, IBM 852")
        << QStringLiteral("Ďáblova skála je oblíbeným cílem horolezců z okolí.")
        << QByteArray("CP852");
    QTest::newRow("UTF-8 by chance throughout, an IPA letter among capitals")
        << QStringLiteral("NESTLÉ® is hiring packaging operators for its new plant.")
        << QByteArray("CP1252");
    QTest::newRow("UTF-8 by chance, an IPA letter among capitals")
        << QStringLiteral("NESTLÉ® is hiring at 5×£35 an hour, café included.")
        << QByteArray("ISO-8859-1");
}

void TestRepair::legacySentenceReadsAsWords() {
    QFETCH(QString, sentence);
    QFETCH(QByteArray, codePage);
    const std::optional<QByteArray> bytes =
        ByIconv("UTF-8", codePage.constData(), sentence.toUtf8());
    QVERIFY(bytes);
    const QString decoded = QString::fromUtf8(*ByIconv(codePage.constData(), "UTF-8", *bytes));
    const Charset found = DiagnoseLegacy(bytes->toStdString());
    QCOMPARE(Q(*Decode(bytes->toStdString(), found)), decoded);
    // And the file of it as the repair gives it.
    const TextRepair repair = RepairText(bytes->toStdString() + '\n');
    QCOMPARE(QString::fromStdString(repair.outcome.error), QString());
    QCOMPARE(QString::fromStdString(repair.repaired), decoded + QLatin1Char('\n'));
}

void TestRepair::legacyCodePageUncertain_data() {
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QByteArray>("codePage");  // as iconv names it
    QTest::addColumn<QString>("pages");        // the two the letters cannot choose between
    // Two code pages tell different texts with no sign between them and
    // as likely: neither is guessed, and nothing is written.
    QTest::newRow("a French word or a Czech-looking one")
        << QStringLiteral("Rejète la porte") << QByteArray("ISO-8859-1")
        << QStringLiteral("ISO 8859-2 or ISO 8859-1");
    QTest::newRow("an ordinal sign or a sign of logic, not Ş")
        << QStringLiteral("La 2.ª unidad, al 50 %.") << QByteArray("ISO-8859-1")
        << QStringLiteral("ISO 8859-1 or IBM 852");
}

void TestRepair::legacyCodePageUncertain() {
    QFETCH(QString, sentence);
    QFETCH(QByteArray, codePage);
    QFETCH(QString, pages);
    const std::optional<QByteArray> bytes =
        ByIconv("UTF-8", codePage.constData(), sentence.toUtf8() + '\n');
    QVERIFY(bytes);
    const TextRepair repair = RepairText(bytes->toStdString());
    QCOMPARE(QString::fromStdString(repair.outcome.error), UncertainCodePage + pages);
    QCOMPARE(QString::fromStdString(repair.repaired), QString());
    // One more line of the language tells them apart.
    const std::optional<QByteArray> more =
        ByIconv("UTF-8", codePage.constData(),
                sentence.toUtf8() + "\nIl était une fois, à Paris, un garçon très âgé.\n");
    QVERIFY(more);
    QCOMPARE(QString::fromStdString(RepairText(more->toStdString()).outcome.error), QString());
}

void TestRepair::shownTextMarksWhatCannotBeSeen() {
    // Every control, format character, separator and space but the plain
    // one, as the Unicode data has them, shows by its code point; nothing
    // else does.
    QFile data(QStringLiteral(UNICODE_DATA_DIR "/UnicodeData.txt"));
    QVERIFY(data.open(QIODevice::ReadOnly));
    std::vector<bool> invisible(0x110000);
    for (char32_t c = 0xD800; c <= 0xDFFF; ++c) {
        invisible[c] = true;  // surrogates
    }
    while (!data.atEnd()) {
        const QList<QByteArray> fields = data.readLine().split(';');
        const char32_t c = fields[0].toUInt(nullptr, 16);
        const QByteArray category = fields[2];
        invisible[c] = category == "Cc" || category == "Cf" || category == "Zl" ||
                       category == "Zp" || category == "Cs" || (category == "Zs" && c != U' ');
    }
    for (char32_t c = 0; c < 0x110000; ++c) {
        const std::string shown = Shown(std::u32string(1, c), 10);
        char point[16];
        std::snprintf(point, sizeof point, "<U+%04X>", unsigned(c));
        if ((shown == point) != invisible[c]) {
            QFAIL(qPrintable(QStringLiteral("U+%1 shows as %2")
                                 .arg(uint(c), 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromStdString(shown))));
        }
    }
    QCOMPARE(Shown(U"abc\u00ADdef", 5), std::string("abc<U+00AD>d\u2026"));
    QCOMPARE(Shown(U"abcde", 5), std::string("abcde"));
}

QTEST_APPLESS_MAIN(TestRepair)
#include "tst_repair.moc"
