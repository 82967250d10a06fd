#include "terminal/namescommand.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "codes/mixupname.h"
#include "repair/charsets.h"
#include "repair/names.h"
#include "repair/shown.h"
#include "terminal/errorline.h"

namespace {

// A folder some garbled name was found in: how to reach it again through
// descriptors, and the one it was when walked.
struct Folder {
    long parent = -1;  // -1: a folder named by a path of the command line
    std::string name;  // in its parent, or that path
    dev_t device = 0;
    ino_t inode = 0;
    std::string shown;  // as the lines give it
};

// A name that is not ASCII, in its folder.
struct Entry {
    size_t folder = 0;
    std::string name;
};

std::string Joined(const std::string &Folder, const std::string &Name) {
    return Folder.empty() || Folder.back() == '/' ? Folder + Name : Folder + '/' + Name;
}

class Walk {
public:
    std::vector<Folder> folders;
    std::vector<Entry> entries;
    bool failed = false;

    // Walks one path of the command line.
    void Path(const std::string &Given) {
        std::string path = Given;
        while (path.size() > 1 && path.back() == '/') {
            path.pop_back();
        }
        const size_t slash = path.rfind('/');
        const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
        const std::string parent = slash == std::string::npos ? std::string(".")
                                   : slash == 0               ? std::string("/")
                                                              : path.substr(0, slash);
        if (base.empty() || base == "." || base == ".." || path == "/") {
            // A folder named so has no name of its own to repair.
            const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            struct stat status {};
            if (fd < 0 || fstat(fd, &status) != 0) {
                Fail(Escaped(Given) + ": " + std::strerror(errno));
                if (fd >= 0) {
                    close(fd);
                }
                return;
            }
            stack.push_back({-1, path, status.st_dev, status.st_ino, Escaped(Given)});
            Contents(fd);
            stack.pop_back();
            recorded.clear();
            return;
        }
        const int parentFd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat parentStatus {};
        struct stat status {};
        if (parentFd < 0 || fstat(parentFd, &parentStatus) != 0 ||
            fstatat(parentFd, base.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            Fail(Escaped(Given) + ": " + std::strerror(errno));
            if (parentFd >= 0) {
                close(parentFd);
            }
            return;
        }
        // A path without a folder is shown as given, without "./".
        stack.push_back({-1, parent, parentStatus.st_dev, parentStatus.st_ino,
                         slash == std::string::npos ? std::string() : Escaped(parent)});
        if (S_ISDIR(status.st_mode)) {
            Descend(parentFd, base, &status);
        }
        if (repair::MayBeGarbled(base)) {
            Record(base);
        }
        stack.pop_back();
        recorded.clear();
        close(parentFd);
    }

private:
    std::vector<Folder> stack;  // the folders walked into, each recorded or not
    std::vector<long> recorded;

    void Fail(const std::string &Line) {
        SayError(Line);
        failed = true;
    }

    // Records Name in the innermost folder, and the folders it is in.
    void Record(const std::string &Name) {
        recorded.resize(stack.size(), -1);
        for (size_t depth = 0; depth < stack.size(); ++depth) {
            if (recorded[depth] < 0) {
                Folder folder = stack[depth];
                folder.parent = depth == 0 ? -1 : recorded[depth - 1];
                recorded[depth] = long(folders.size());
                folders.push_back(std::move(folder));
            }
        }
        entries.push_back({size_t(recorded.back()), Name});
    }

    // Into the folder Name of the folder open as ParentFd, where it is one:
    // a link, or what readdir did not know the type of and is no folder,
    // is not walked. Status, where given, is the folder it must be.
    void Descend(int ParentFd, const std::string &Name, const struct stat *Status) {
        const int fd =
            openat(ParentFd, Name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && (errno == ENOTDIR || errno == ELOOP)) {
            return;
        }
        const std::string shown = Joined(stack.back().shown, Escaped(Name));
        struct stat opened {};
        if (fd < 0 || fstat(fd, &opened) != 0 ||
            (Status != nullptr &&
             (opened.st_dev != Status->st_dev || opened.st_ino != Status->st_ino))) {
            Fail(shown + ": cannot read: " + std::strerror(fd < 0 ? errno : ESTALE));
            if (fd >= 0) {
                close(fd);
            }
            return;
        }
        recorded.resize(stack.size(), -1);
        stack.push_back({-1, Name, opened.st_dev, opened.st_ino, shown});
        Contents(fd);
        stack.pop_back();
        recorded.resize(stack.size(), -1);
    }

    // Every entry of the folder open as Fd, which it closes: its
    // subfolders first, so that a folder's names come after those in it.
    void Contents(int Fd) {
        DIR *dir = fdopendir(Fd);
        if (dir == nullptr) {
            Fail(stack.back().shown + ": cannot read: " + std::strerror(errno));
            close(Fd);
            return;
        }
        // Only what matters is kept: the subfolders, to walk into, and the
        // names that may be garbled. The rest goes by at the speed of
        // readdir.
        std::vector<std::string> subfolders;
        std::vector<std::string> garbled;
        errno = 0;
        while (const dirent *entry = readdir(dir)) {
            const char *name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) {
                continue;
            }
            if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) {
                subfolders.emplace_back(name);
            }
            if (repair::MayBeGarbled(name)) {
                garbled.emplace_back(name);
            }
        }
        if (errno != 0) {
            Fail(stack.back().shown + ": cannot read: " + std::strerror(errno));
        }
        std::sort(subfolders.begin(), subfolders.end());
        std::sort(garbled.begin(), garbled.end());
        for (const std::string &name : subfolders) {
            Descend(dirfd(dir), name, nullptr);
        }
        for (const std::string &name : garbled) {
            Record(name);
        }
        closedir(dir);
    }
};

// The folder again, through descriptors from the folder of the command
// line it is in, each step refusing a symbolic link, and checked to be the
// one walked: -1 where it is not.
int Reopen(const std::vector<Folder> &Folders, size_t Index) {
    std::vector<size_t> chain;
    for (long at = long(Index); at >= 0; at = Folders[size_t(at)].parent) {
        chain.push_back(size_t(at));
    }
    int fd = -1;
    for (auto step = chain.rbegin(); step != chain.rend(); ++step) {
        const Folder &folder = Folders[*step];
        const int next = fd < 0 ? open(folder.name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                : openat(fd, folder.name.c_str(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int error = errno;
        if (fd >= 0) {
            close(fd);
        }
        fd = next;
        struct stat status {};
        if (fd < 0) {
            errno = error;
            return -1;
        }
        if (fstat(fd, &status) != 0 || status.st_dev != folder.device ||
            status.st_ino != folder.inode) {
            close(fd);
            errno = ESTALE;
            return -1;
        }
    }
    return fd;
}

// What a line says happened to a name: "UTF-8 read as Windows-1250",
// "ISO 8859-2, not UTF-8", "IBM 852 unpacked by unzip as ISO 8859-1".
std::string WhatHappened(const repair::NameVerdict &Verdict) {
    if (!Verdict.utf8) {
        return std::string(repair::NameOf(Verdict.encoding)) +
               (Verdict.encoding == repair::Charset::Ibm852ByUnzip ? "" : ", not UTF-8");
    }
    std::string said = codes::MixUpName(Verdict.reading);
    if (Verdict.restored > 0) {
        said += "; restored " + std::to_string(Verdict.restored) +
                (Verdict.restored == 1 ? " character" : " characters") + " lost on the way";
    }
    return said;
}

void WriteLine(const std::string &Line) {
    std::fwrite(Line.data(), 1, Line.size(), stdout);
}

}  // namespace

std::string Escaped(std::string_view Bytes) {
    std::string shown;
    for (size_t at = 0; at < Bytes.size();) {
        const auto lead = static_cast<unsigned char>(Bytes[at]);
        const size_t length = repair::ValidUtf8Prefix(Bytes.substr(at, 4)) > 0
                                  ? size_t(repair::Utf8SequenceLength(lead))
                                  : 0;
        char escape[16];
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(lead));
            shown += escape;
            ++at;
            continue;
        }
        const std::string_view sequence = Bytes.substr(at, length);
        const char32_t c = repair::Decode(sequence, repair::Charset::Utf8)->front();
        if (c == U'\\' || c == U'\'') {
            shown += '\\';
            shown += char(c);
        } else if (repair::Invisible(c)) {
            std::snprintf(escape, sizeof escape, c > 0xFFFF ? "\\U%08X" : "\\u%04X", unsigned(c));
            shown += escape;
        } else {
            shown += sequence;
        }
        at += length;
    }
    return shown;
}

int RunNames(const NamesRequest &Request) {
    Walk walk;
    for (const std::string &path : Request.paths) {
        walk.Path(path);
    }
    repair::NameSurvey survey;
    for (const Entry &entry : walk.entries) {
        survey.Add(entry.name, entry.folder);
    }
    survey.Decide();

    bool found = false;
    bool left = walk.failed;
    int openFolder = -1;
    size_t openIndex = 0;
    for (const Entry &entry : walk.entries) {
        const repair::NameVerdict verdict = survey.VerdictOf(entry.name, entry.folder);
        if (verdict.kind == repair::NameVerdict::Kind::Clean) {
            continue;
        }
        found = true;
        const Folder &folder = walk.folders[entry.folder];
        const std::string shownFolder = folder.shown.empty() ? "." : folder.shown;
        const std::string old = "'" + Escaped(entry.name) + "'";
        if (verdict.kind == repair::NameVerdict::Kind::Lost) {
            WriteLine(shownFolder + ": " + old + " left as it came: " + WhatHappened(verdict) +
                      ", with characters lost on the way that no one reading restores\n");
            left = true;
            continue;
        }
        if (verdict.kind == repair::NameVerdict::Kind::Undecided) {
            std::string line = shownFolder + ": " + old + " left as it came:";
            for (const auto &[name, reading] : verdict.readings) {
                line += (&name == &verdict.readings.front().first ? " '" : ", '") + Escaped(name) +
                        "' if " + codes::MixUpName(reading);
            }
            WriteLine(line + '\n');
            left = true;
            continue;
        }
        WriteLine(shownFolder + ": " + old + " -> '" + Escaped(verdict.repaired) + "' (" +
                  WhatHappened(verdict) + ")\n");
        if (!Request.inPlace) {
            continue;
        }
        std::fflush(stdout);
        const std::string shownOld = Joined(folder.shown, Escaped(entry.name));
        if (openFolder < 0 || openIndex != entry.folder) {
            if (openFolder >= 0) {
                close(openFolder);
            }
            openFolder = Reopen(walk.folders, entry.folder);
            openIndex = entry.folder;
            if (openFolder < 0) {
                SayError(shownOld + ": not renamed: " +
                         (errno == ESTALE ? std::string("its folder changed during the walk")
                                          : std::strerror(errno)));
                left = true;
                continue;
            }
        }
        if (renameat2(openFolder, entry.name.c_str(), openFolder, verdict.repaired.c_str(),
                      RENAME_NOREPLACE) != 0) {
            const std::string shownNew = Joined(folder.shown, Escaped(verdict.repaired));
            SayError(shownOld + ": not renamed: " +
                     (errno == EEXIST ? shownNew + " exists already"
                                      : std::string("cannot rename to ") + shownNew + ": " +
                                            std::strerror(errno)));
            left = true;
        }
    }
    if (openFolder >= 0) {
        close(openFolder);
    }
    if (std::fflush(stdout) != 0) {
        SayError(std::string("cannot write the output: ") + std::strerror(errno));
        return 1;
    }
    return Request.inPlace ? int(left) : int(found || left);
}
