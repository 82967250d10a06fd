#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "repair/charsets.h"
#include "repair/mixup.h"

// File names garbled on their way into a tree: by zip tools, old archives,
// mounts told the wrong charset, names converted twice. Names are short, so
// one alone says little; the names of one tree mostly came the same way,
// and what happened to them is decided together.

namespace repair {

// What became of one name, and the name it was.
struct NameVerdict {
    enum class Kind {
        Clean,      // a correct name, or one no mix-up explains: left alone
        Repaired,   // repaired: renamed to `repaired`
        Undecided,  // garbled, but two mix-ups read it as different names
        Lost,       // garbled, but characters were lost on the way, which
                    // no one reading restores
    };
    Kind kind = Kind::Clean;
    std::string repaired;  // UTF-8
    // What happened: for a name that is UTF-8 the mix-up, else its encoding.
    bool utf8 = true;
    Reading reading{Charset::Utf8, Charset::Utf8};
    Charset encoding = Charset::Utf8;
    int restored = 0;                                       // characters lost on the way, restored
    std::vector<std::pair<std::string, Reading>> readings;  // Undecided: each name and mix-up
};

// The mix-ups of UTF-8 file names looked for: those of text, and IBM 852
// read as IBM 437, as Python's zipfile reads a zip from Windows.
const std::vector<Reading> &NameReadings();

// The encodings a name that is not UTF-8 may be in.
const std::vector<Charset> &NameEncodings();

// Whether a name may need a repair at all: it is not UTF-8, or shows a sign
// of a mix-up. A name that does not is taken as it is, whatever its tree
// shows, so a walk need keep only those that do.
bool MayBeGarbled(std::string_view Name);

// The names of one tree, gathered, then decided together: the names of a
// folder where it holds enough to tell, else those of the whole tree.
class NameSurvey {
public:
    // One name of the tree, as its bytes, in the folder numbered Folder;
    // each time it occurs.
    void Add(std::string_view Name, size_t Folder = 0);

    // Decides what happened to the names added.
    void Decide();

    // The verdict on a name added before Decide, in its folder.
    NameVerdict VerdictOf(std::string_view Name, size_t Folder = 0) const;

private:
    struct Candidate {
        size_t choice = 0;  // in NameReadings or NameEncodings
        std::u32string text;
        long signs = 0;
        long words = 0;
        long cost = 0;
        bool strong = true;  // a repair on the name's own evidence; weak ones
                             // only where the tree shows the same mix-up
        int restored = 0;    // characters lost on the way, restored
    };
    struct Entry {
        long count = 0;
        bool utf8 = true;
        std::vector<Candidate> candidates;
        std::vector<size_t> lost;  // readings that explain it but for characters lost
    };
    // What the names of a folder, or of the tree, say together.
    struct Tally {
        std::vector<long> explained;                // by NameReadings
        std::vector<std::pair<long, long>> readAs;  // signs, cost by NameEncodings
        long garbled = 0;                           // names a reading explains
        long legacy = 0;                            // names not UTF-8
        size_t reading = 0;
        size_t encoding = 0;
    };
    void Count(Tally &Into, const Entry &What, long Times) const;
    static void Conclude(Tally &What);
    std::unordered_map<std::string, Entry> names;
    std::vector<std::pair<const Entry *, size_t>> added;  // and its folder
    std::unordered_map<size_t, Tally> folders;
    Tally tree;
};

}  // namespace repair
