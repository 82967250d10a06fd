/*
 * Checks the inputs one after another and prints what it finds to standard output. CheckStream
 * pulls the text through the input's reader and reports through two callbacks, one for stretches
 * with a settled repair and one for undecided words; its outcome then tells of read errors and of
 * text in another encoding. A failed input does not stop the run: the loop moves on, and one
 * shared status remembers the trouble.
 */
#include "terminal/checkcommand.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "codes/mixupname.h"
#include "repair/shown.h"
#include "repair/stream.h"
#include "terminal/errorline.h"
#include "terminal/inputfile.h"

namespace {

// Characters a quoted stretch shows before it is cut.
constexpr size_t ShownLength = 60;

std::string Quoted(std::u32string_view Text) {
    return "\u201C" + repair::Shown(Text, ShownLength) + "\u201D";
}

}  // namespace

int RunCheck(const std::vector<std::string> &Inputs) {
    const bool named = !Inputs.empty();
    const std::vector<std::string> inputs = named ? Inputs : std::vector<std::string>{"-"};
    int status = 0;
    for (const std::string &name : inputs) {
        Input in = Open(name, named);
        if (in.fd < 0) {
            SayError(name + ": " + in.error);
            status = 1;
            continue;
        }
        // Where the lines point: the file as named, as compilers name it.
        const std::string shownName = name == "-" ? std::string("<stdin>") : name;
        const auto found = [&](const repair::Finding &What, size_t Line,
                               const repair::Stretch &Each) {
            // The kind of mix-up is worked out per stretch, from its garbled and repaired forms,
            // so lines of one input can name different ones.
            const repair::Reading how = repair::ReadingOf(Each.garbled, Each.repaired, What);
            // Columns are counted from 0 in a stretch and from 1 in the output, so column 0 prints
            // as 1.
            std::printf("%s:%zu:%zu: %s: %s should be %s\n", shownName.c_str(), Line,
                        Each.column + 1, codes::MixUpName(how).c_str(),
                        Quoted(Each.garbled).c_str(), Quoted(Each.repaired).c_str());
            status = 1;
        };
        // A word left as it came: what each mix-up would make of it.
        const auto left = [&](const repair::Finding &, size_t Line,
                              const repair::UndecidedWord &Each) {
            std::string may;
            for (const auto &[reading, repaired] : Each.repairs) {
                may += (may.empty() ? "" : ", ") + Quoted(repaired) + " if " +
                       codes::MixUpName(reading);
            }
            std::printf("%s:%zu:%zu: %s left as it came: %s\n", shownName.c_str(), Line,
                        Each.column + 1, Quoted(Each.garbled).c_str(), may.c_str());
            status = 1;
        };
        const InputReader reader = ReaderOf(in);
        const repair::StreamOutcome outcome =
            repair::CheckStream(reader.read, found, left, reader.error);
        // Descriptor 0 is standard input and stays open. Closing comes before the error test, so
        // the early continue below leaks no descriptor.
        if (in.fd > 0) {
            close(in.fd);
        }
        if (!outcome.error.empty()) {
            // Findings may still sit in stdout's buffer; flushing puts them ahead of the error
            // they preceded.
            std::fflush(stdout);
            SayError(NameForErrors(in) + ": " + outcome.error);
            status = 1;
            continue;
        }
        const repair::Finding::Kind kind = outcome.finding.kind;
        if (kind == repair::Finding::Kind::Legacy || kind == repair::Finding::Kind::Utf16) {
            std::printf("%s: %s, not UTF-8\n", shownName.c_str(),
                        codes::Describe(outcome.finding).c_str());
            status = 1;
        }
    }
    // The printf results above go unchecked, so a full disk is noticed here: fflush reports the
    // last write, ferror one that failed earlier.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        SayError(std::string("cannot write the output: ") + std::strerror(errno));
        return 1;
    }
    return status;
}
