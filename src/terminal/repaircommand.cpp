/*
 * Runs --repair: each input is opened, streamed through the repair engine and written to standard
 * output, to one shared replacement file, or to a replacement of its own. Replacements take effect
 * only at Commit, so a failed input leaves its file as it was. A failed write saves errno in
 * writeErrno, from which WriteError later words the message. An input that fails to open or read
 * sets status 1 and the loop goes on, but a failed write ends the run.
 */
#include "terminal/repaircommand.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "codes/mixupname.h"
#include "files/replacement.h"
#include "repair/stream.h"
#include "terminal/errorline.h"
#include "terminal/inputfile.h"

namespace {

// Standard output keeps this much back, as much as is looked at before
// deciding, so that an input found wrong early writes nothing at all.
constexpr size_t HeldBack = 64 << 10;

// Restores the default action and raises the signal again, so the process ends by that signal and
// its parent can see it.
void RemoveTemporaryAndEnd(int Signal) {
    if (TemporaryInProgress()[0] != '\0') {
        unlink(TemporaryInProgress());
    }
    signal(Signal, SIG_DFL);
    raise(Signal);
}

// Why the last write failed.
int writeErrno = 0;

// Saves errno at once, before later calls can overwrite it.
bool WriteAll(int Fd, std::string_view Bytes) {
    if (!::WriteAll(Fd, Bytes.data(), Bytes.size())) {
        writeErrno = errno;
        return false;
    }
    return true;
}

void Say(const std::string &Line) {
    std::fprintf(stderr, "%s\n", Line.c_str());
}

std::string Prefix(const Input &In) {
    return In.name.empty() ? std::string() : In.name + ": ";
}

// Repairs In into Fd; the finding, or an error. With Hold, what is written
// waits until the input ends or HeldBack bytes are ready.
repair::StreamOutcome RepairInto(const Input &In, int Fd, bool Hold, bool &WriteFailed) {
    std::string held;
    const auto write = [&](std::string_view Bytes) {
        // With Hold, 10 KiB of output stays in held until the input ends; the call that brings it
        // to 64 KiB writes everything gathered, and later chunks go straight out.
        if (Hold) {
            held.append(Bytes);
            if (held.size() < HeldBack) {
                return true;
            }
            Hold = false;
            Bytes = held;
        }
        if (!WriteAll(Fd, Bytes)) {
            WriteFailed = true;
            return false;
        }
        held.clear();
        return true;
    };
    const InputReader reader = ReaderOf(In);
    repair::StreamOutcome outcome = repair::RepairStream(reader.read, write, reader.error);
    // Writes what a short input left in held, but not after an error, so such an input prints
    // nothing.
    if (outcome.error.empty() && !held.empty() && !WriteAll(Fd, held)) {
        WriteFailed = true;
        outcome.error = "cannot write";
    }
    return outcome;
}

std::string WriteError() {
    return std::string("cannot write the output: ") + std::strerror(writeErrno);
}

}  // namespace

int RunRepair(const RepairRequest &Request) {
    signal(SIGINT, RemoveTemporaryAndEnd);
    signal(SIGTERM, RemoveTemporaryAndEnd);
    signal(SIGHUP, RemoveTemporaryAndEnd);
    // Writing to a closed pipe then fails with EPIPE and is reported, instead of ending the
    // process silently.
    signal(SIGPIPE, SIG_IGN);
    const bool named = !Request.inputs.empty();
    const std::vector<std::string> inputs = named ? Request.inputs : std::vector<std::string>{"-"};

    std::unique_ptr<Replacement> output;
    if (!Request.output.empty()) {
        output = std::make_unique<Replacement>(Request.output);
        if (!output->IsOpen()) {
            SayError(Request.output + ": " + std::strerror(errno));
            return 1;
        }
    }
    int status = 0;
    for (const std::string &name : inputs) {
        Input in = Open(name, named);
        if (in.fd < 0) {
            SayError(name + ": " + in.error);
            status = 1;
            continue;
        }
        bool writeFailed = false;
        repair::StreamOutcome outcome;
        if (Request.inPlace) {
            // Commit takes its mode from here: 0100644 & 07777 gives 0644, the permissions without
            // the file type.
            struct stat original {};
            fstat(in.fd, &original);
            Replacement replacement(name);
            if (!replacement.IsOpen()) {
                writeErrno = errno;
                outcome.error = WriteError();
            } else {
                outcome = RepairInto(in, replacement.Fd(), false, writeFailed);
                // A file that is fine is left untouched, its time included.
                if (outcome.error.empty() && outcome.finding.kind != repair::Finding::Kind::Clean &&
                    !replacement.Commit(original.st_mode & 07777)) {
                    writeErrno = errno;
                    outcome.error = WriteError();
                }
            }
        } else if (output) {
            outcome = RepairInto(in, output->Fd(), false, writeFailed);
        } else {
            outcome = RepairInto(in, 1, true, writeFailed);
        }
        // Descriptor 0 is standard input and stays open.
        if (in.fd > 0) {
            close(in.fd);
        }
        // Failing to create or commit an in-place replacement does not set writeFailed, so the
        // remaining files still get their turn.
        if (writeFailed) {
            SayError(WriteError());
            return 1;
        }
        if (!outcome.error.empty()) {
            SayError(NameForErrors(in) + ": " + outcome.error);
            status = 1;
            continue;
        }
        Say(Prefix(in) + codes::Describe(outcome.finding));
    }
    // OUTPUT holds every input repaired, or stays as it was.
    if (output && status != 0) {
        SayError(Request.output + ": left as it was");
    } else if (output && !output->Commit(ModeFor(Request.output))) {
        SayError(Request.output + ": " + std::strerror(errno));
        return 1;
    }
    return status;
}
