#include "repair/stream.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "repair/damage.h"
#include "repair/evidence.h"
#include "repair/parts.h"

namespace repair {
namespace {

// What is looked at before deciding how the text was garbled.
constexpr size_t LookAhead = 64 << 10;
constexpr size_t ReadSize = 64 << 10;

bool IsAscii(std::string_view Bytes) {
    return std::all_of(Bytes.begin(), Bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-16 code units to UTF-8; Units is consumed up to what a later chunk
// completes. False on a lone surrogate or a NUL.
bool Utf16ToUtf8(std::string &Units, bool BigEndian, bool AtEnd, std::string &Out) {
    std::u32string text;
    size_t at = 0;
    const auto unit = [&](size_t I) {
        const auto hi = static_cast<unsigned char>(Units[I + (BigEndian ? 0 : 1)]);
        const auto lo = static_cast<unsigned char>(Units[I + (BigEndian ? 1 : 0)]);
        return char32_t(hi << 8 | lo);
    };
    while (at + 2 <= Units.size()) {
        const char32_t first = unit(at);
        if (first == 0 || (first >= 0xDC00 && first <= 0xDFFF)) {
            return false;
        }
        if (first >= 0xD800 && first <= 0xDBFF) {
            if (at + 4 > Units.size()) {
                break;
            }
            const char32_t second = unit(at + 2);
            if (second < 0xDC00 || second > 0xDFFF) {
                return false;
            }
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
            text += 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
            at += 4;
        } else {
            text += first;
            at += 2;
        }
    }
    Units.erase(0, at);
    // With nothing more to come, an odd byte or the first half of a pair cannot be completed.
    if (AtEnd && !Units.empty()) {
        return false;
    }
    Out = Utf8(text);
    return true;
}

// Takes each piece of the repair: what the text was found to be, the lines
// read (for UTF-16, its code units), what they were repaired into, and the
// garbled words in them left as they came.
using Sink = std::function<bool(const Finding &, std::string_view, std::string_view,
                                const std::vector<UndecidedWord> &)>;

class Repairer {
public:
    Repairer(const Sink &Write) : write(Write) {}

    // Repairs the complete lines of Pending (all of it at the end) and
    // drops them from it; empty, or what is wrong.
    std::string Take(std::string &Pending, bool AtEnd) {
        if (utf16) {
            std::string out;
            if (!Utf16ToUtf8(Pending, bigEndian, AtEnd, out)) {
                return "not text: invalid UTF-16";
            }
            in = Pending;
            return Put(out);
        }
        size_t end = AtEnd ? Pending.size() : Pending.rfind('\n');
        if (end == std::string::npos) {
            return Pending.size() > MaxLineBytes ? "not text: a line longer than 16 MiB" : "";
        }
        if (!AtEnd) {
            ++end;
        }
        if (!decided && !AtEnd && !IsAscii(std::string_view(Pending).substr(0, end)) &&
            Pending.size() < LookAhead) {
            return {};  // too little seen yet to tell
        }
        const std::string_view lines = std::string_view(Pending).substr(0, end);
        if (const void *nul = std::memchr(lines.data(), '\0', lines.size())) {
            return "binary data (a NUL byte at byte " +
                   std::to_string(consumed +
                                  size_t(static_cast<const char *>(nul) - lines.data())) +
                   ")";
        }
        in = lines;
        undecided.clear();
        std::string error = decided || IsAscii(lines) ? Repair(lines) : Decide(lines);
        if (error.empty()) {
            consumed += end;
            Pending.erase(0, end);
        }
        return error;
    }

    // Looks at the first bytes for a byte order mark.
    void Start(std::string &Pending) {
        if (Pending.size() >= 2 &&
            (Pending.compare(0, 2, "\xFF\xFE") == 0 || Pending.compare(0, 2, "\xFE\xFF") == 0)) {
            utf16 = true;
            bigEndian = Pending[0] == '\xFE';
            finding.kind = Finding::Kind::Utf16;
            Pending.erase(0, 2);
            consumed = 2;
        }
    }

    Finding finding;

private:
    std::string Decide(std::string_view Lines) {
        const size_t valid = ValidUtf8Prefix(Lines);
        // Letters of a code page may happen to make UTF-8 of another script,
        // before a byte that is none or throughout ("Pޒlohy", Přílohy in
        // Mac Central European).
        const bool whole = valid == Lines.size();
        const bool byChance =
            !IsAscii(Lines.substr(0, valid)) && (whole ? Utf8ByChanceThroughout : Utf8ByChance)(
                                                    *Decode(Lines.substr(0, valid), Charset::Utf8));
        if (whole && !byChance) {
            std::u32string repaired;
            finding = DiagnoseText(*Decode(Lines, Charset::Utf8), &repaired, &undecided);
            if (finding.kind == Finding::Kind::Parts) {
                // Deciding so has repaired them already.
                decided = true;
                return Put(Utf8(repaired));
            }
            // Repairing the lines counts what damage they had, and the
            // words left undecided.
            finding.restored = finding.left = finding.undecided = 0;
            undecided.clear();
        } else if (!IsAscii(Lines.substr(0, valid)) && !byChance) {
            // UTF-8 before the fault: broken UTF-8, not another encoding.
            return InvalidAt(valid);
        } else {
            finding.kind = Finding::Kind::Legacy;
            Charset rival = Charset::Utf8;
            finding.legacy = DiagnoseLegacy(Lines, &rival);
            if (rival != Charset::Utf8) {
                // No guess: a text read in the wrong code page is changed.
                return std::string(UncertainCodePage) + NameOf(finding.legacy) + " or " +
                       NameOf(rival);
            }
        }
        decided = true;
        return Repair(Lines);
    }

    std::string Repair(std::string_view Lines) {
        switch (finding.kind) {
            case Finding::Kind::Legacy:
                return Put(DecodeToUtf8(Lines, finding.legacy));
            case Finding::Kind::MixedUp: {
                const size_t valid = ValidUtf8Prefix(Lines);
                if (valid != Lines.size()) {
                    return InvalidAt(valid);
                }
                if (const std::optional<std::string> repaired =
                        UngarbleUtf8(Lines, finding.reading)) {
                    return Put(*repaired);
                }
                // A line the mix-up cannot have made stays as it is.
                std::string out;
                for (size_t at = 0; at < Lines.size();) {
                    const size_t end = std::min(Lines.find('\n', at), Lines.size() - 1) + 1;
                    const std::string_view line = Lines.substr(at, end - at);
                    if (const std::optional<std::string> repaired =
                            UngarbleUtf8(line, finding.reading)) {
                        out += *repaired;
                    } else {
                        out += RepairDamaged(line);
                    }
                    at = end;
                }
                return Put(out);
            }
            default: {
                const size_t valid = ValidUtf8Prefix(Lines);
                if (valid != Lines.size()) {
                    return InvalidAt(valid);
                }
                // Fine as a whole: garbled words and lines pasted in are
                // repaired on their own.
                const std::string repaired = RepairParts(Lines, finding.parts, undecided);
                finding.undecided += long(undecided.size());
                if (!finding.parts.empty()) {
                    finding.kind = Finding::Kind::Parts;
                }
                return Put(repaired);
            }
        }
    }

    // A line the mix-up explains once damage on the way is undone; else the
    // line as it is.
    std::string RepairDamaged(std::string_view Line) {
        // Line can be decoded without a check: Repair has found the piece valid, and a cut after
        // '\n' never splits a UTF-8 character.
        if (finding.reading.written == Charset::Utf8 && finding.reading.times == 1) {
            if (const std::optional<DamagedRepair> repaired =
                    UngarbleDamaged(*Decode(Line, Charset::Utf8), finding.reading.read)) {
                finding.restored += repaired->restored;
                finding.left += repaired->left;
                return Utf8(repaired->text);
            }
        }
        return std::string(Line);
    }

    std::string InvalidAt(size_t Offset) const {
        return "invalid UTF-8 at byte " + std::to_string(consumed + Offset);
    }

    std::string Put(std::string_view Bytes) {
        return Bytes.empty() || write(finding, in, Bytes, undecided) ? std::string()
                                                                     : std::string("cannot write");
    }

    const Sink &write;
    std::string_view in;                   // the lines being repaired
    std::vector<UndecidedWord> undecided;  // in them
    size_t consumed = 0;
    bool decided = false;
    bool utf16 = false;
    bool bigEndian = false;
};

// Read returns how many bytes it put into the buffer, 0 at the end and a negative number on
// failure. The end brings one more Take, which flushes a last line without '\n' and lines still
// waiting for a decision; a failed read leaves them unwritten.
StreamOutcome Run(const std::function<long(char *, size_t)> &Read, const Sink &Write,
                  const std::function<std::string()> &ReadError) {
    Repairer repairer(Write);
    std::string pending;
    bool started = false;
    bool atEnd = false;
    while (!atEnd) {
        const size_t had = pending.size();
        pending.resize(had + ReadSize);
        const long got = Read(pending.data() + had, ReadSize);
        if (got < 0) {
            return {repairer.finding, ReadError()};
        }
        // Cuts off the room that Read did not fill, which would otherwise be taken for NUL bytes.
        pending.resize(had + size_t(got));
        atEnd = got == 0;
        // A byte order mark takes two bytes and a short read may bring just one, so Take has to
        // wait.
        if (!started && (pending.size() >= 2 || atEnd)) {
            repairer.Start(pending);
            started = true;
        }
        if (started) {
            std::string error = repairer.Take(pending, atEnd);
            if (!error.empty()) {
                return {repairer.finding, error};
            }
        }
    }
    return {repairer.finding, {}};
}

}  // namespace

StreamOutcome RepairStream(const std::function<long(char *, size_t)> &Read,
                           const std::function<bool(std::string_view)> &Write,
                           const std::function<std::string()> &ReadError) {
    return Run(
        Read,
        [&](const Finding &, std::string_view, std::string_view Out,
            const std::vector<UndecidedWord> &) { return Write(Out); },
        ReadError);
}

namespace {

using FoundSink = std::function<void(const Finding &, size_t, std::string_view, std::string_view,
                                     const StretchPlace &)>;
using LeftSink = std::function<void(const Finding &, size_t, const UndecidedWord &)>;
using PairSink = std::function<bool(std::string_view, std::string_view)>;

// Lines repaired, their stretches to find: held until those of the lines
// before are told.
struct Piece {
    Finding finding;
    std::string in;  // the lines as they came, and repaired
    std::string out;
    std::vector<UndecidedWord> undecided;
    bool plain = false;  // nothing in it to tell: converted, or as it came
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    // Their stretches, one line after another: those of line i end at
    // ends[i]. Flat, as a few big allocations are freed quicker on another
    // thread than many small ones.
    std::vector<StretchPlace> stretches;
    std::vector<size_t> ends;
    bool ready = false;

    // Repairs keep every line where it was; each line's stretches are its
    // own.
    void Find() {
        if (plain) {
            return;
        }
        std::string_view in = this->in;
        std::string_view out = this->out;
        while (!in.empty()) {
            const size_t inEnd = std::min(in.find('\n'), in.size());
            const size_t outEnd = std::min(out.find('\n'), out.size());
            lines.emplace_back(in.substr(0, inEnd), out.substr(0, outEnd));
            in.remove_prefix(std::min(inEnd + 1, in.size()));
            out.remove_prefix(std::min(outEnd + 1, out.size()));
        }
        ends.reserve(lines.size());
        for (const auto &[came, repaired] : lines) {
            if (came != repaired) {
                ChangedPlaces(came, repaired, stretches);
            }
            ends.push_back(stretches.size());
        }
    }
};

// Tells the stretches and words of the pieces, and writes their lines, in
// the order they came. A big text's pieces are found on helper threads and
// told on a thread of their own, while the text is repaired further.
class Reviewer {
public:
    Reviewer(const PairSink &Write, const FoundSink &Found, const LeftSink &Left)
        : write(Write), found(Found), left(Left) {}

    ~Reviewer() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        work.notify_all();
        changed.notify_all();
        for (std::thread &helper : helpers) {
            helper.join();
        }
        if (teller.joinable()) {
            teller.join();
        }
    }

    // False once a write failed.
    bool Take(const Finding &What, std::string_view In, std::string_view Out,
              const std::vector<UndecidedWord> &Undecided) {
        // A text in another encoding is converted as a whole.
        const bool converted =
            What.kind == Finding::Kind::Legacy || What.kind == Finding::Kind::Utf16;
        const bool plain = converted || (In == Out && Undecided.empty());
        std::unique_ptr<Piece> piece = Spare();
        piece->finding = What;
        piece->undecided = Undecided;
        piece->plain = plain;
        if (!helpers.empty() || In.size() >= InlineBytes) {
            piece->in.assign(In);
            piece->out.assign(Out);
            return Queue(std::move(piece));
        }
        // A small text is told at once, on this thread.
        if (plain) {
            if (!converted) {
                line += size_t(std::count(In.begin(), In.end(), '\n'));
            }
            return Written(write(In, Out));
        }
        piece->in = In;
        piece->out = Out;
        piece->Find();
        return Tell(*piece);
    }

    // Waits until every piece is told.
    bool Finish() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return queue.empty(); });
        return !failed;
    }

private:
    // A piece this big starts the helpers.
    static constexpr size_t InlineBytes = 16 << 10;

    bool Queue(std::unique_ptr<Piece> Each) {
        if (helpers.empty()) {
            const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
            for (size_t i = 0; i < count; ++i) {
                helpers.emplace_back([this] { Help(); });
            }
            teller = std::thread([this] { TellAll(); });
        }
        std::unique_lock<std::mutex> lock(mutex);
        // A few pieces ahead at most: memory stays bounded.
        changed.wait(lock, [this] { return queue.size() < 4 * helpers.size(); });
        queue.push_back(std::move(Each));
        work.notify_one();
        return !failed;
    }

    // A piece told before, its room kept: freeing and taking so much again
    // for every piece costs more than the copying.
    std::unique_ptr<Piece> Spare() {
        std::lock_guard<std::mutex> lock(mutex);
        if (spare.empty()) {
            return std::make_unique<Piece>();
        }
        std::unique_ptr<Piece> piece = std::move(spare.back());
        spare.pop_back();
        piece->lines.clear();
        piece->stretches.clear();
        piece->ends.clear();
        piece->ready = false;
        return piece;
    }

    bool Written(bool Done) {
        failed = failed || !Done;
        return !failed;
    }

    void Help() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            work.wait(lock, [this] { return stopping || claimed < queue.size(); });
            if (stopping) {
                return;
            }
            Piece &piece = *queue[claimed++];
            lock.unlock();
            piece.Find();
            lock.lock();
            piece.ready = true;
            changed.notify_all();
        }
    }

    void TellAll() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock,
                         [this] { return stopping || (!queue.empty() && queue.front()->ready); });
            if (stopping) {
                return;
            }
            Piece &piece = *queue.front();
            lock.unlock();
            // After a failed write, nothing more is written.
            if (!failed) {
                Tell(piece);
            }
            lock.lock();
            spare.push_back(std::move(queue.front()));
            queue.pop_front();
            --claimed;
            changed.notify_all();
        }
    }

    bool Tell(const Piece &Each) {
        if (Each.plain) {
            if (Each.finding.kind != Finding::Kind::Legacy &&
                Each.finding.kind != Finding::Kind::Utf16) {
                line += size_t(std::count(Each.in.begin(), Each.in.end(), '\n'));
            }
            return Written(write(Each.in, Each.out));
        }
        auto undecided = Each.undecided.begin();
        auto stretch = Each.stretches.begin();
        for (size_t index = 0; index < Each.lines.size(); ++index, ++line) {
            // What was repaired and what was left, in the order they stand.
            const auto end = Each.stretches.begin() + long(Each.ends[index]);
            while (stretch != end ||
                   (undecided != Each.undecided.end() && undecided->line == index)) {
                if (undecided != Each.undecided.end() && undecided->line == index &&
                    (stretch == end || undecided->column < stretch->column)) {
                    left(Each.finding, line, *undecided++);
                } else {
                    found(Each.finding, line, Each.lines[index].first, Each.lines[index].second,
                          *stretch++);
                }
            }
        }
        return Written(write(Each.in, Each.out));
    }

    const PairSink &write;
    const FoundSink &found;
    const LeftSink &left;
    size_t line = 1;                  // of the next piece told
    std::atomic<bool> failed{false};  // a write

    std::mutex mutex;
    std::condition_variable work;     // a piece to find, or the end
    std::condition_variable changed;  // a piece found or told, or the end
    std::deque<std::unique_ptr<Piece>> queue;
    std::vector<std::unique_ptr<Piece>> spare;
    size_t claimed = 0;  // the pieces at the front of queue taken by a helper
    bool stopping = false;
    std::vector<std::thread> helpers;
    std::thread teller;
};

}  // namespace

StreamOutcome ReviewStream(const std::function<long(char *, size_t)> &Read, const PairSink &Write,
                           const FoundSink &Found, const LeftSink &Left,
                           const std::function<std::string()> &ReadError) {
    Reviewer reviewer(Write, Found, Left);
    StreamOutcome outcome = Run(
        Read,
        [&](const Finding &What, std::string_view In, std::string_view Out,
            const std::vector<UndecidedWord> &Undecided) {
            return reviewer.Take(What, In, Out, Undecided);
        },
        ReadError);
    // What was repaired before an error is told too.
    if (!reviewer.Finish() && outcome.error.empty()) {
        outcome.error = "cannot write";
    }
    return outcome;
}

StreamOutcome CheckStream(
    const std::function<long(char *, size_t)> &Read,
    const std::function<void(const Finding &, size_t, const Stretch &)> &Found,
    const std::function<void(const Finding &, size_t, const UndecidedWord &)> &Left,
    const std::function<std::string()> &ReadError) {
    return ReviewStream(
        Read, [](std::string_view, std::string_view) { return true; },
        [&](const Finding &What, size_t Line, std::string_view Came, std::string_view Repaired,
            const StretchPlace &Where) { Found(What, Line, StretchAt(Came, Repaired, Where)); },
        Left, ReadError);
}

TextRepair RepairText(std::string_view Text) {
    TextRepair result;
    size_t at = 0;
    size_t lines = 0;
    result.outcome = Run(
        [&](char *Buffer, size_t Room) -> long {
            const size_t n = std::min(Room, Text.size() - at);
            std::memcpy(Buffer, Text.data() + at, n);
            at += n;
            return long(n);
        },
        [&](const Finding &, std::string_view In, std::string_view Out,
            const std::vector<UndecidedWord> &Left) {
            for (const UndecidedWord &word : Left) {
                result.left.push_back(word);
                result.left.back().line += lines;
            }
            lines += size_t(std::count(In.begin(), In.end(), '\n'));
            result.repaired.append(Out);
            return true;
        },
        [] { return std::string(); });
    return result;
}

}  // namespace repair
