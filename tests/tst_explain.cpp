/*
 * Feeds texts, garbled on purpose or left alone, to Explain and compares its account with what is
 * known about each. The first test runs a table of texts through it, from one character to several
 * lines, and checks the verdict, the code, the readings, the repair and the words left over. The
 * other two look closer at a word with more than one repair: the rival readings it carries, and
 * its place in a long text, which has to agree with what CheckStream counts for the same bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "codes/explain.h"
#include "garbledbyiconv.h"
#include "repair/charsets.h"
#include "repair/stream.h"

using codes::Explain;
using codes::Explanation;
using repair::Charset;
using repair::Reading;
using Verdict = Explanation::Verdict;

namespace {

// The text must fit ISO 8859-2 whole: for anything else the value() throws and the test fails
// there.
std::string Latin2(const std::string &Utf8) {
    return Iconv("UTF-8", "ISO-8859-2", Utf8).value();
}

// The code of an ISO 8859-2 character, by glibc.
int CodeOf(const std::string &Character) {
    // The cast keeps codes above 127 positive: ą is the byte 0xB1, so 177, where a signed char
    // would give -79.
    return static_cast<unsigned char>(Latin2(Character).at(0));
}

// The number of times counts too: UTF-8 read as Windows-1250 once and twice are different
// readings.
bool Same(const Reading &A, const Reading &B) {
    return A.written == B.written && A.read == B.read && A.times == B.times;
}

const char *const Sentence = "Příliš žluťoučký kůň úpěl ďábelské ódy.";
// Garbled as ISO 8859-2 this is "Ăśffnet". Undone the same way, Ăś is C3 B6, which is ö; undone as
// Windows-1250 it is C3 9C, which is Ü. Both are letters, so the garbled form alone does not
// settle the word.
const char *const Word = "öffnet";

}  // namespace

TEST(Explain, Verdicts) {
    const Reading utf8As1250{Charset::Utf8, Charset::Windows1250};
    const Reading utf8AsLatin1{Charset::Utf8, Charset::Iso8859_1};
    const Reading w1250AsLatin2{Charset::Windows1250, Charset::Iso8859_2};
    const std::string fine = "Der Bäcker öffnet schon um halb sechs.";
    const std::string garbledWord = ShownByIconv(Word, Charset::Iso8859_2);
    // Readings and a repaired text are expected only for MixedUp and Parts. The code is -1
    // wherever neither the text nor its repair is a single character, so " Š" with its space has
    // none.
    const struct {
        const char *name;
        std::string text;
        Verdict verdict;
        int code;  // the character's, or the repair's when it is one
        std::vector<Reading> readings;
        std::string repaired;
        size_t left;
    } cases[] = {
        {"a character garbled",
         ShownByIconv("ą", Charset::Iso8859_1),
         Verdict::Character,
         CodeOf("ą"),
         {},
         "",
         0},
        {"a character as it is", "ő", Verdict::Fine, CodeOf("ő"), {}, "", 0},
        {"a byte read as ISO 8859-2 repaired to one character",
         ShownByIconv(Iconv("UTF-8", "CP1250", "Š").value(), Charset::Iso8859_2),
         Verdict::MixedUp,
         CodeOf("Š"),
         {w1250AsLatin2},
         "Š",
         0},
        {"a space, then a garbled character ending in a no-break space",
         " " + ShownByIconv("Š", Charset::Windows1250),
         Verdict::MixedUp,
         -1,
         {utf8As1250},
         " Š",
         0},
        {"a sentence garbled whole",
         ShownByIconv(Sentence, Charset::Windows1250),
         Verdict::MixedUp,
         -1,
         {utf8As1250},
         Sentence,
         0},
        {"lines garbled whole",
         ShownByIconv(std::string(Sentence) + "\n" + fine, Charset::Iso8859_1),
         Verdict::MixedUp,
         -1,
         {utf8AsLatin1},
         std::string(Sentence) + "\n" + fine,
         0},
        {"a garbled word in a fine sentence",
         std::string(Sentence) + " " + ShownByIconv("kůň", Charset::Windows1250),
         Verdict::Parts,
         -1,
         {utf8As1250},
         std::string(Sentence) + " kůň",
         0},
        {"a word two mix-ups read as different words",
         garbledWord,
         Verdict::Undecided,
         -1,
         {},
         "",
         1},
        {"a fine sentence", fine, Verdict::Fine, -1, {}, "", 0},
        {"not UTF-8", Latin2(Sentence), Verdict::NotUtf8, -1, {}, "", 0},
        {"binary data", std::string("a\0b", 3), Verdict::Fine, -1, {}, "", 0},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        const Explanation said = Explain(each.text);
        EXPECT_EQ(said.verdict, each.verdict);
        // A MixedUp text has its code in the repair, not in the text itself: Š written as
        // Windows-1250 is the byte 0x8A, but the code expected is 169, its place in ISO 8859-2.
        EXPECT_EQ(said.verdict == Verdict::MixedUp ? said.repairedCode : said.character.code,
                  each.code);
        // Has to stop the test on a difference: the comparison below takes its length from the
        // first list alone and would run past the end of a shorter second one.
        ASSERT_EQ(said.readings.size(), each.readings.size());
        EXPECT_TRUE(
            std::equal(said.readings.begin(), said.readings.end(), each.readings.begin(), Same));
        EXPECT_EQ(said.repaired, each.repaired);
        EXPECT_EQ(said.left.size(), each.left);
        EXPECT_EQ(said.undecided, long(each.left));
        // The garbled form of a character names how it was garbled.
        EXPECT_EQ(said.character.how.has_value(), each.verdict == Verdict::Character);
    }
}

TEST(Explain, WordsLeftSayWhy) {
    const Explanation said = Explain(ShownByIconv(Word, Charset::Iso8859_2));
    ASSERT_EQ(said.left.size(), 1u);
    const repair::UndecidedWord &left = said.left.front();
    // The word is kept as code points, so the UTF-8 form is decoded before comparing.
    EXPECT_EQ(left.garbled, *repair::Decode(ShownByIconv(Word, Charset::Iso8859_2), Charset::Utf8));
    // Each reading that disagrees, with the word it reads.
    ASSERT_GE(left.repairs.size(), 2u);
    for (const auto &[how, repaired] : left.repairs) {
        // Garbling each repair again by its own reading must give back the very word that was
        // found, which shows that the pair belongs together.
        EXPECT_EQ(repair::Utf8(*repair::Garble(repaired, how)),
                  ShownByIconv(Word, Charset::Iso8859_2));
    }
    // The word really written must be among the repairs, at whatever position.
    EXPECT_TRUE(std::any_of(left.repairs.begin(), left.repairs.end(),
                            [](const auto &Each) { return repair::Utf8(Each.second) == Word; }));
}

// Far into a long text, a word left stands on its line of the whole text,
// as the check of a stream counts it.
TEST(Explain, WordsLeftOnTheirLine) {
    std::string text;
    for (int line = 0; line < 3000; ++line) {
        text += "The quick brown fox jumps over the lazy dog, line " + std::to_string(line) + ".\n";
    }
    text += "Der Bäcker " + ShownByIconv(Word, Charset::Iso8859_2) + " schon um halb sechs.\n";
    const Explanation said = Explain(text);
    ASSERT_EQ(said.left.size(), 1u);
    size_t at = 0;
    std::vector<size_t> checked;
    repair::CheckStream(
        [&](char *Buffer, size_t Room) -> long {
            // Hands out the text in pieces no larger than the buffer; once it is used up, the
            // count is 0 on every further call.
            const size_t n = std::min(Room, text.size() - at);
            std::memcpy(Buffer, text.data() + at, n);
            at += n;
            return long(n);
        },
        [](const repair::Finding &, size_t, const repair::Stretch &) {},
        [&](const repair::Finding &, size_t Line, const repair::UndecidedWord &) {
            checked.push_back(Line);
        },
        [] { return std::string(); });
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(said.left.front().line + 1, checked.front());
    EXPECT_EQ(said.left.front().line, 3000u);
    // Columns are counted in characters, not bytes: 11 stand before the word, though ä makes them
    // 12 bytes in UTF-8.
    EXPECT_EQ(said.left.front().column, std::u32string(U"Der Bäcker ").size());
}
