/*
 * Runs the repair engine over a stream and keeps the text as it came, the text as repaired, where
 * their lines start, and a packed list of spots repaired or undecided. Load and LoadText both go
 * through Run, whose Append adds a block of text and its spots under one lock, so lines can be
 * read while more arrive. Choices for undecided words leave the stored text alone and are put in
 * when it is read. The mutex is not recursive: methods ending in Locked expect it held.
 */
#include "review/review.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/replacement.h"
#include "repair/charsets.h"

namespace review {
namespace {

using Lock = std::lock_guard<std::mutex>;

bool IsConverted(const repair::Finding &What) {
    return What.kind == repair::Finding::Kind::Legacy || What.kind == repair::Finding::Kind::Utf16;
}

// At is the length of the text before Added joins it, so this runs before the append: with 10
// bytes stored, "ab\ncd" starts a line at 10 + 2 + 1 = 13.
void AddStarts(Blocks<size_t> &Starts, std::string_view Added, size_t At) {
    for (size_t i = Added.find('\n'); i != std::string_view::npos; i = Added.find('\n', i + 1)) {
        Starts.push_back(At + i + 1);
    }
}

std::string_view LineOf(const std::string &Text, const Blocks<size_t> &Starts, size_t Line) {
    if (Line >= Starts.size()) {
        return {};
    }
    const size_t start = Starts[Line];
    size_t end = Line + 1 < Starts.size() ? Starts[Line + 1] - 1 : Text.size();
    if (end > start && Text[end - 1] == '\r') {
        --end;
    }
    return std::string_view(Text).substr(start, end - start);
}

// The byte where character Column of UTF-8 Line starts.
size_t ByteOf(std::string_view Line, size_t Column) {
    size_t at = 0;
    for (; at < Line.size() && Column > 0; --Column) {
        ++at;
        // Bytes of the form 10xxxxxx belong to the character before them: column 2 of "né!" is
        // byte 3. A column past the end gives the line's size.
        while (at < Line.size() && (static_cast<unsigned char>(Line[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return at;
}

// How a packed spot's rest is laid out: 25 bits of length, one for undecided, six for the reading.
// Length 3, undecided, reading 2 makes 3 + 2^25 + 2 * 2^26 = 167772163.
constexpr uint32_t LengthBits = 25;
constexpr uint32_t UndecidedBit = 1U << LengthBits;
constexpr uint32_t ReadingShift = LengthBits + 1;
// The highest value six bits hold, kept for a reading not found among the first 63 known ones.
constexpr uint32_t NoReading = 63;

uint32_t ReadingIndex(const repair::Reading &How) {
    const std::vector<repair::Reading> &known = repair::KnownReadings();
    for (size_t i = 0; i < known.size() && i < NoReading; ++i) {
        if (known[i].written == How.written && known[i].read == How.read &&
            known[i].times == How.times) {
            return uint32_t(i);
        }
    }
    return NoReading;
}

}  // namespace

Spot PackedSpots::operator[](size_t Index) const {
    const Packed &packed = stored[Index];
    Spot spot;
    spot.line = packed.line;
    spot.column = packed.column;
    spot.garbledLength = packed.garbledLength;
    spot.repairedLength = packed.rest & (UndecidedBit - 1);
    const uint32_t reading = packed.rest >> ReadingShift;
    if (reading != NoReading) {
        spot.reading = repair::KnownReadings()[reading];
    }
    // The bit tells only that the spot is undecided; its word is its rank in undecidedAt: with {4,
    // 9} there, spot 9 has word 1. So undecided spots and their words must be added in the same
    // order.
    if (packed.rest & UndecidedBit) {
        spot.undecided =
            int32_t(std::lower_bound(undecidedAt.begin(), undecidedAt.end(), uint32_t(Index)) -
                    undecidedAt.begin());
    }
    return spot;
}

size_t PackedSpots::LowerBound(size_t Line) const {
    size_t first = 0;
    size_t count = stored.size();
    while (count > 0) {
        const size_t half = count / 2;
        if (stored[first + half].line < Line) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
}

void PackedSpots::push_back(const Spot &Each) {
    // A longer stretch is cut to 2^25 - 1, lest its length spill into the undecided bit.
    const uint32_t length = std::min<uint32_t>(Each.repairedLength, UndecidedBit - 1);
    const uint32_t undecided = Each.undecided >= 0 ? UndecidedBit : 0;
    if (undecided != 0) {
        undecidedAt.push_back(uint32_t(stored.size()));
    }
    // Spots in a row are mostly of one mix-up.
    if (!haveLast ||
        !(Each.reading.written == lastReading.written && Each.reading.read == lastReading.read &&
          Each.reading.times == lastReading.times)) {
        haveLast = true;
        lastReading = Each.reading;
        lastIndex = ReadingIndex(Each.reading);
    }
    stored.push_back({uint32_t(Each.line), Each.column, Each.garbledLength,
                      length | undecided | lastIndex << ReadingShift});
}

void Review::Append(std::string_view In, std::string_view Out, std::vector<Spot> &Found,
                    std::vector<Undecided> &Left) {
    Lock lock(mutex);
    if (!IsConverted(finding)) {
        AddStarts(beforeStarts, In, before.size());
        before.append(In);
    }
    const size_t had = afterStarts.size();
    AddStarts(afterStarts, Out, after.size());
    after.append(Out);
    for (size_t line = had; line < afterStarts.size(); ++line) {
        longest = std::max(longest, afterStarts[line] - afterStarts[line - 1]);
    }
    // A batch numbers its undecided words from 0, so the count stored before it is added: after 5
    // words, its word 0 becomes 5.
    const auto first = int32_t(undecided.size());
    for (Spot &each : Found) {
        if (each.undecided >= 0) {
            each.undecided += first;
        }
        spots.push_back(each);
    }
    for (Undecided &each : Left) {
        undecided.push_back(std::move(each));
    }
    // Run goes on filling these two; left as they are, the next call would add the same spots
    // again.
    Found.clear();
    Left.clear();
}

// No lock is held while the stream runs, as the callbacks take it themselves. Spots gather in
// locals until the next Append takes them in with the text.
void Review::Run(const std::function<long(char *, size_t)> &Read,
                 const std::function<std::string()> &ReadError,
                 const std::atomic<bool> &Cancelled) {
    std::vector<Spot> found;
    std::vector<Undecided> left;
    bool cancelled = false;
    const repair::StreamOutcome outcome = repair::ReviewStream(
        [&](char *Buffer, size_t Room) -> long {
            if (Cancelled) {
                cancelled = true;
                return -1;
            }
            const long got = Read(Buffer, Room);
            // A read that fails once cancelling has begun counts as cancelled, and its own error
            // is not reported.
            cancelled = got < 0 && Cancelled;
            if (got > 0) {
                read += size_t(got);
            }
            return got;
        },
        [&](std::string_view In, std::string_view Out) {
            Append(In, Out, found, left);
            return true;
        },
        [&](const repair::Finding &What, size_t Line, std::string_view Came,
            std::string_view Repaired, const repair::StretchPlace &Each) {
            Spot spot;
            spot.line = Line - 1;
            spot.column = uint32_t(Each.column);
            spot.garbledLength = uint32_t(Each.garbledLength);
            spot.repairedLength = uint32_t(Each.repairedLength);
            spot.reading = repair::ReadingOf(Came, Repaired, Each, What);
            found.push_back(spot);
        },
        [&](const repair::Finding &, size_t Line, const repair::UndecidedWord &Each) {
            Spot spot;
            spot.line = Line - 1;
            spot.column = uint32_t(Each.column);
            // An undecided word stays garbled in the repaired text until a choice is made, so both
            // lengths are the same.
            spot.garbledLength = spot.repairedLength = uint32_t(Each.garbled.size());
            if (!Each.repairs.empty()) {
                spot.reading = Each.repairs.front().first;
            }
            spot.undecided = int32_t(left.size());
            found.push_back(spot);
            left.push_back({Each.garbled, Each.repairs, -1});
        },
        ReadError);
    // Set under one lock, so whoever sees done finds the final finding and error too. A failed or
    // cancelled run is done as well.
    Lock lock(mutex);
    finding = outcome.finding;
    error = cancelled ? std::string("cancelled") : outcome.error;
    done = true;
}

void Review::Load(int Fd, size_t Size, const std::atomic<bool> &Cancelled) {
    {
        Lock lock(mutex);
        before.reserve(Size);
        after.reserve(Size);
    }
    Run(
        [&](char *Buffer, size_t Room) -> long {
            // A pipe may keep it waiting: Cancel is heard meanwhile.
            pollfd ready{Fd, POLLIN, 0};
            // poll gives 0 after 100 ms without data, the time to look at Cancelled; data or a
            // hang-up ends the wait.
            while (poll(&ready, 1, 100) == 0) {
                if (Cancelled) {
                    return -1;
                }
            }
            ssize_t got;
            do {
                got = ::read(Fd, Buffer, Room);
            } while (got < 0 && errno == EINTR);
            if (got < 0) {
                Lock lock(mutex);
                readErrno = errno;
            }
            return long(got);
        },
        [&] { return std::string(std::strerror(ReadErrno())); }, Cancelled);
}

void Review::LoadText(std::string_view Text) {
    size_t at = 0;
    const std::atomic<bool> never{false};
    Run(
        [&](char *Buffer, size_t Room) -> long {
            // At the end of Text this is 0, which reads as the end of a file does.
            const size_t n = std::min(Room, Text.size() - at);
            std::memcpy(Buffer, Text.data() + at, n);
            at += n;
            return long(n);
        },
        [] { return std::string(); }, never);
}

bool Review::Done() const {
    Lock lock(mutex);
    return done;
}

std::string Review::Error() const {
    Lock lock(mutex);
    return error;
}

int Review::ReadErrno() const {
    Lock lock(mutex);
    return readErrno;
}

repair::Finding Review::Finding() const {
    Lock lock(mutex);
    return finding;
}

bool Review::Converted() const {
    Lock lock(mutex);
    return IsConverted(finding);
}

bool Review::Changed() const {
    Lock lock(mutex);
    return IsConverted(finding) || chosen || spots.Changes() > 0;
}

size_t Review::LineCount() const {
    Lock lock(mutex);
    // A last line without a line end counts; the empty rest after one does not.
    size_t lines = afterStarts.size();
    // "a\n" has starts 0 and 2 and size 2, so one line; "a\nb" has size 3, so two; an empty text
    // has none.
    if (afterStarts.back() == after.size()) {
        --lines;
    }
    return lines;
}

// In bytes of the stored text, choices not counted. Append measures a line once its end has come,
// so the last one is measured here.
size_t Review::LongestLine() const {
    Lock lock(mutex);
    return std::max(longest, after.size() - afterStarts.back());
}

std::string Review::Before(size_t Line) const {
    Lock lock(mutex);
    if (IsConverted(finding)) {
        return std::string(LineOf(after, afterStarts, Line));
    }
    return std::string(LineOf(before, beforeStarts, Line));
}

std::string Review::After(size_t Line) const {
    Lock lock(mutex);
    return AfterLocked(Line);
}

std::string Review::AfterLocked(size_t Line) const {
    std::string line(LineOf(after, afterStarts, Line));
    if (!chosen) {
        return line;
    }
    // From the end, so that the places before stay where they are.
    const size_t first = spots.LowerBound(Line);
    size_t last = first;
    while (last < spots.size() && spots.LineOf(last) == Line) {
        ++last;
    }
    for (size_t index = last; index != first;) {
        --index;
        const Spot each = spots[index];
        // A decided repair is in the stored line already, and a word without a choice stays
        // garbled.
        if (each.undecided < 0 || undecided[size_t(each.undecided)].chosen < 0) {
            continue;
        }
        const Undecided &word = undecided[size_t(each.undecided)];
        const size_t column = AfterPlaceLocked(index).first;
        const size_t from = ByteOf(line, column);
        const size_t to = from + ByteOf(std::string_view(line).substr(from), word.garbled.size());
        line.replace(from, to - from, repair::Utf8(word.repairs[size_t(word.chosen)].second));
    }
    return line;
}

size_t Review::SpotCount() const {
    Lock lock(mutex);
    return spots.size();
}

Spot Review::SpotAt(size_t Index) const {
    Lock lock(mutex);
    return Index < spots.size() ? spots[Index] : Spot();
}

Undecided Review::UndecidedOf(const Spot &Each) const {
    Lock lock(mutex);
    return Each.undecided >= 0 && size_t(Each.undecided) < undecided.size()
               ? undecided[size_t(Each.undecided)]
               : Undecided();
}

std::pair<size_t, size_t> Review::AfterPlace(size_t Index) const {
    Lock lock(mutex);
    return AfterPlaceLocked(Index);
}

// Spots keep their column in the text as it came; each earlier spot on the line shifts it by the
// characters gained or lost. After a spot of 2 characters repaired to 1, column 10 becomes 9.
// Index must be below the spot count.
std::pair<size_t, size_t> Review::AfterPlaceLocked(size_t Index) const {
    const auto length = [this](const Spot &Each) -> size_t {
        if (Each.undecided < 0) {
            return Each.repairedLength;
        }
        const Undecided &word = undecided[size_t(Each.undecided)];
        return word.chosen < 0 ? word.garbled.size()
                               : word.repairs[size_t(word.chosen)].second.size();
    };
    const Spot spot = spots[Index];
    long shift = 0;
    for (size_t i = Index; i > 0 && spots.LineOf(i - 1) == spot.line; --i) {
        const Spot before = spots[i - 1];
        shift += long(length(before)) - long(before.garbledLength);
    }
    return {size_t(long(spot.column) + shift), length(spot)};
}

std::pair<size_t, size_t> Review::SpotsOf(size_t Line) const {
    Lock lock(mutex);
    return {spots.LowerBound(Line), spots.LowerBound(Line + 1)};
}

std::u32string Review::GarbledOf(size_t Index) const {
    const Spot spot = SpotAt(Index);
    const std::u32string line = *repair::Decode(Before(spot.line), repair::Charset::Utf8);
    return line.substr(std::min<size_t>(spot.column, line.size()), spot.garbledLength);
}

std::u32string Review::RepairedOf(size_t Index) const {
    std::pair<size_t, size_t> place;
    size_t line;
    {
        Lock lock(mutex);
        place = AfterPlaceLocked(Index);
        line = spots.LineOf(Index);
    }
    // After takes the lock itself, so the block above has to end first.
    const std::u32string text = *repair::Decode(After(line), repair::Charset::Utf8);
    return text.substr(std::min(place.first, text.size()), place.second);
}

// Returns the choice it replaces, or -1 where there was none or the spot is not undecided. A
// Choice out of range clears the word: with two repairs, 2 is stored as -1.
int Review::Choose(size_t Index, int Choice) {
    Lock lock(mutex);
    if (Index >= spots.size() || spots[Index].undecided < 0) {
        return -1;
    }
    Undecided &word = undecided[size_t(spots[Index].undecided)];
    const int had = word.chosen;
    word.chosen = Choice >= 0 && size_t(Choice) < word.repairs.size() ? Choice : -1;
    // Asked of all words anew, since clearing one may leave others chosen.
    chosen = std::any_of(undecided.begin(), undecided.end(),
                         [](const Undecided &Each) { return Each.chosen >= 0; });
    return had;
}

std::string Review::Repaired() const {
    Lock lock(mutex);
    if (!chosen) {
        return after;
    }
    std::string text;
    text.reserve(after.size());
    size_t line = 0;
    for (size_t at = 0; at < after.size(); ++line) {
        const size_t end = line + 1 < afterStarts.size() ? afterStarts[line + 1] : after.size();
        const std::string_view whole = std::string_view(after).substr(at, end - at);
        const std::string_view bare = LineOf(after, afterStarts, line);
        text += AfterLocked(line);
        // AfterLocked drops the line end, so it is copied back from the stored text: of "ab\r\n",
        // whole has 4 bytes and bare 2, and "\r\n" is added.
        text.append(whole.substr(bare.size()));
        at = end;
    }
    return text;
}

bool Review::WriteRepaired(int Fd) const {
    bool plain;
    {
        Lock lock(mutex);
        plain = !chosen;
        if (plain) {
            // Spares a copy of the text; the lock is held throughout, so after cannot grow while
            // it is written.
            return WriteAll(Fd, after.data(), after.size());
        }
    }
    const std::string text = Repaired();
    return WriteAll(Fd, text.data(), text.size());
}

}  // namespace review
