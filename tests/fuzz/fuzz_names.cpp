// libFuzzer target: the names of a tree through the decision of --names.
// Every rename it decides must be a name: UTF-8, not empty, without a
// slash or a NUL, not . or .., and not the name as it was. Inputs whose
// first byte has its high bit set instead make a tree of correct names,
// words of one language's hunspell dictionary, beside names garbled from
// such words by one mix-up: no correct name may be renamed.
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "repair/mixup.h"
#include "repair/names.h"

#include "dictionaries.h"

namespace {

bool IsName(const std::string &Name) {
    return !Name.empty() && Name != "." && Name != ".." &&
           Name.find_first_of(std::string("/\0", 2)) == std::string::npos &&
           repair::ValidUtf8Prefix(Name) == Name.size();
}

void CheckRenames(const repair::NameSurvey &Survey, const std::vector<std::string> &Names,
                  const std::vector<size_t> &Folders) {
    for (size_t i = 0; i < Names.size(); ++i) {
        const repair::NameVerdict verdict = Survey.VerdictOf(Names[i], Folders[i]);
        if (verdict.kind == repair::NameVerdict::Kind::Repaired &&
            (!IsName(verdict.repaired) || verdict.repaired == Names[i])) {
            std::abort();  // a rename to no name
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    LoadDictionaries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
    if (Size == 0) {
        return 0;
    }
    std::vector<std::string> names;
    std::vector<size_t> folders;
    std::vector<bool> correct;
    if (Data[0] & 0x80 && Size > 2 && !Dictionaries.empty()) {
        // Each three bytes a word, a name of one to three words; a byte
        // says whether it is garbled, and by which mix-up of the tree's.
        const std::vector<repair::Reading> &readings = repair::NameReadings();
        const repair::Reading &reading = readings[Data[1] % readings.size()];
        const std::vector<std::string> &words = Dictionaries[Data[2] % Dictionaries.size()];
        for (size_t at = 3; at + 4 <= Size && names.size() < 64; at += 4) {
            const size_t pick = size_t(Data[at]) << 16 | size_t(Data[at + 1]) << 8 | Data[at + 2];
            std::string name = words[pick % words.size()];
            const bool garble = Data[at + 3] & 1;
            if (garble) {
                const std::optional<std::u32string> garbled =
                    repair::Garble(*repair::Decode(name, repair::Charset::Utf8), reading);
                if (!garbled) {
                    continue;
                }
                name = repair::Utf8(*garbled);
            }
            names.push_back(name);
            folders.push_back(Data[at + 3] >> 6);
            correct.push_back(!garble);
        }
    } else {
        // Any bytes, names between the newlines (and the slashes and NULs,
        // which no name holds), the folder they are in told by the byte
        // after each.
        std::string name;
        for (size_t at = 1; at < Size; ++at) {
            if (Data[at] != '\n' && Data[at] != '/' && Data[at] != '\0') {
                name += char(Data[at]);
                continue;
            }
            names.push_back(name);
            folders.push_back(at + 1 < Size ? Data[at + 1] % 4 : 0);
            correct.push_back(false);
            name.clear();
        }
        names.push_back(name);
        folders.push_back(0);
        correct.push_back(false);
    }
    repair::NameSurvey survey;
    for (size_t i = 0; i < names.size(); ++i) {
        survey.Add(names[i], folders[i]);
    }
    survey.Decide();
    CheckRenames(survey, names, folders);
    for (size_t i = 0; i < names.size(); ++i) {
        if (correct[i] &&
            survey.VerdictOf(names[i], folders[i]).kind != repair::NameVerdict::Kind::Clean) {
            std::abort();  // a correct name renamed
        }
    }
    return 0;
}
