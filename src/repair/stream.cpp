#include "repair/stream.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>

#include "repair/damage.h"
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
            text += 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
            at += 4;
        } else {
            text += first;
            at += 2;
        }
    }
    Units.erase(0, at);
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
        if (valid == Lines.size()) {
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
        } else if (!IsAscii(Lines.substr(0, valid))) {
            // UTF-8 before the fault: broken UTF-8, not another encoding.
            return InvalidAt(valid);
        } else {
            finding.kind = Finding::Kind::Legacy;
            finding.legacy = DiagnoseLegacy(Lines);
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
        pending.resize(had + size_t(got));
        atEnd = got == 0;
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

StreamOutcome ReviewStream(
    const std::function<long(char *, size_t)> &Read,
    const std::function<bool(std::string_view, std::string_view)> &Write,
    const std::function<void(const Finding &, size_t, const Stretch &)> &Found,
    const std::function<void(const Finding &, size_t, const UndecidedWord &)> &Left,
    const std::function<std::string()> &ReadError) {
    size_t line = 1;
    const auto compare = [&](const Finding &What, std::string_view In, std::string_view Out,
                             const std::vector<UndecidedWord> &Undecided) {
        const std::string_view came = In;
        const std::string_view written = Out;
        // A text in another encoding is converted as a whole.
        if (What.kind == Finding::Kind::Legacy || What.kind == Finding::Kind::Utf16) {
            return Write(came, written);
        }
        if (In == Out && Undecided.empty()) {
            line += size_t(std::count(In.begin(), In.end(), '\n'));
            return Write(came, written);
        }
        // Repairs keep every line where it was.
        std::vector<std::pair<std::string_view, std::string_view>> lines;
        while (!In.empty()) {
            const size_t inEnd = std::min(In.find('\n'), In.size());
            const size_t outEnd = std::min(Out.find('\n'), Out.size());
            lines.emplace_back(In.substr(0, inEnd), Out.substr(0, outEnd));
            In.remove_prefix(std::min(inEnd + 1, In.size()));
            Out.remove_prefix(std::min(outEnd + 1, Out.size()));
        }
        // The lines' stretches, found on a few threads for a long piece:
        // each line is its own.
        std::vector<std::vector<Stretch>> stretches(lines.size());
        const auto find = [&](size_t From, size_t To) {
            for (size_t i = From; i < To; ++i) {
                if (lines[i].first != lines[i].second) {
                    stretches[i] = ChangedStretches(*Decode(lines[i].first, Charset::Utf8),
                                                    *Decode(lines[i].second, Charset::Utf8));
                }
            }
        };
        const size_t parts =
            lines.size() < 256 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
        std::vector<std::future<void>> helpers;
        for (size_t part = 1; part < parts; ++part) {
            helpers.push_back(std::async(std::launch::async, find, lines.size() * part / parts,
                                         lines.size() * (part + 1) / parts));
        }
        find(0, lines.size() / parts);
        for (std::future<void> &helper : helpers) {
            helper.get();
        }
        auto left = Undecided.begin();
        for (size_t index = 0; index < lines.size(); ++index, ++line) {
            // What was repaired and what was left, in the order they stand.
            auto stretch = stretches[index].begin();
            while (stretch != stretches[index].end() ||
                   (left != Undecided.end() && left->line == index)) {
                if (left != Undecided.end() && left->line == index &&
                    (stretch == stretches[index].end() || left->column < stretch->column)) {
                    Left(What, line, *left++);
                } else {
                    Found(What, line, *stretch++);
                }
            }
        }
        return Write(came, written);
    };
    return Run(Read, compare, ReadError);
}

StreamOutcome CheckStream(
    const std::function<long(char *, size_t)> &Read,
    const std::function<void(const Finding &, size_t, const Stretch &)> &Found,
    const std::function<void(const Finding &, size_t, const UndecidedWord &)> &Left,
    const std::function<std::string()> &ReadError) {
    return ReviewStream(
        Read, [](std::string_view, std::string_view) { return true; }, Found, Left, ReadError);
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
