#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "repair/mixup.h"
#include "repair/stream.h"
#include "review/blocks.h"

// A text as it came beside its repair, line by line, with every spot the
// repair changed or left undecided, as the engine found them in one pass:
// what a window shows and saves. The text is held once as it came and once
// repaired, as UTF-8; a legacy text only converted.

namespace review {

struct Spot {
    size_t line = 0;      // from 0
    uint32_t column = 0;  // characters before it in its line as it came
    uint32_t garbledLength = 0;
    uint32_t repairedLength = 0;  // as the engine repaired it
    repair::Reading reading{repair::Charset::Utf8, repair::Charset::Utf8};
    int32_t undecided = -1;  // a word left as it came: its index in Review::undecided
};

struct Undecided {
    std::u32string garbled;
    std::vector<std::pair<repair::Reading, std::u32string>> repairs;  // the likeliest first
    int chosen = -1;  // the repair chosen for it; -1 while it stays as it came
};

// The spots of a text, packed: a big garbled text has millions.
class PackedSpots {
public:
    size_t size() const { return stored.size(); }
    Spot operator[](size_t Index) const;
    size_t LineOf(size_t Index) const { return stored[Index].line; }
    // The first spot on Line or after it.
    size_t LowerBound(size_t Line) const;
    // Those that are changes, not words left as they came.
    size_t Changes() const { return stored.size() - undecidedAt.size(); }
    // In the order they stand; a word left as it came is the next one of
    // Review::undecided.
    void push_back(const Spot &Each);

private:
    struct Packed {
        uint32_t line;
        uint32_t column;
        uint32_t garbledLength;
        uint32_t rest;  // the repaired length, whether undecided, the reading
    };
    Blocks<Packed> stored;
    std::vector<uint32_t> undecidedAt;  // the spots that are undecided words
    // The reading of the spot pushed last, and its index.
    repair::Reading lastReading{repair::Charset::Utf8, repair::Charset::Utf8};
    uint32_t lastIndex = 0;
    bool haveLast = false;
};

class Review {
public:
    // Reads the text from Fd through the engine until it ends, fails or
    // Cancelled is set; may run on a thread of its own while the window
    // reads what is there so far. Once only. Size, the bytes expected,
    // saves growing the text as it comes.
    void Load(int Fd, size_t Size, const std::atomic<bool> &Cancelled);
    void LoadText(std::string_view Text);

    // Everything below locks: Load may be filling it meanwhile.
    bool Done() const;
    std::string Error() const;  // "" when repaired; the engine's or the system's words
    int ReadErrno() const;      // the system's error number of a read that failed; 0 else
    repair::Finding Finding() const;
    bool Converted() const;  // a legacy or UTF-16 text, converted as a whole
    bool Changed() const;    // anything repaired, converted or chosen
    size_t BytesRead() const { return read; }

    size_t LineCount() const;
    size_t LongestLine() const;  // in bytes, of the repaired text
    // A line without its line end, as it came and as repaired now (with
    // the readings chosen).
    std::string Before(size_t Line) const;
    std::string After(size_t Line) const;

    size_t SpotCount() const;
    Spot SpotAt(size_t Index) const;
    Undecided UndecidedOf(const Spot &Each) const;
    // Its place in the repaired line now, in characters, and its length.
    std::pair<size_t, size_t> AfterPlace(size_t Index) const;
    // The spots of Line: [first, last).
    std::pair<size_t, size_t> SpotsOf(size_t Line) const;
    // What the spot stands for, as it came and repaired now.
    std::u32string GarbledOf(size_t Index) const;
    std::u32string RepairedOf(size_t Index) const;

    // Chooses repair Choice (-1: as it came) for the undecided spot Index;
    // returns the one it had.
    int Choose(size_t Index, int Choice);

    // The repaired text whole, as saving writes it.
    std::string Repaired() const;
    // Writes it to Fd; false with errno set.
    bool WriteRepaired(int Fd) const;

private:
    void Run(const std::function<long(char *, size_t)> &Read,
             const std::function<std::string()> &ReadError, const std::atomic<bool> &Cancelled);
    void Append(std::string_view In, std::string_view Out, std::vector<Spot> &Found,
                std::vector<Undecided> &Left);
    std::string AfterLocked(size_t Line) const;
    std::pair<size_t, size_t> AfterPlaceLocked(size_t Index) const;

    mutable std::mutex mutex;
    std::string before;  // empty for a converted text: the repaired one is it
    std::string after;
    // Where each line starts; in blocks, as a vector grown by doubling
    // would hold twice as much while it grows.
    Blocks<size_t> beforeStarts{0};
    Blocks<size_t> afterStarts{0};
    PackedSpots spots;
    std::vector<Undecided> undecided;
    repair::Finding finding;
    std::string error;
    int readErrno = 0;
    size_t longest = 0;
    bool done = false;
    bool chosen = false;
    std::atomic<size_t> read{0};
};

}  // namespace review
