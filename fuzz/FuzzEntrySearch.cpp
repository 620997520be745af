// The exact-name search over a folder of near misses: entries whose names
// differ from the asked one in case, in Ё/ё, in their bytes (Windows-1251 or
// any other invalid UTF-8), or whose kind is no plain file (folders, symbolic
// links leading out of the folder, FIFOs). FileExistsExact answers as the
// names say; AppendLine extends only a file the search accepts (the file a
// link of the player's own leads to included), or creates one under a name
// nothing holds; nothing else outside the folder is ever touched.
//
// Input: the asked name, then the entries, separated by "/" (which no name
// holds). Each entry is a kind digit, a spelling digit (see Kind, Spelling;
// other bytes count on from "0" modulo the number of values) and, for the raw
// spelling, the name's own bytes: "Программа.ini/00/01" asks for Программа.ini
// in a folder of that file and of ПРОГРАММА.INI.
#include "storage/LineFiles.h"
#include "sys/NativePath.h"
#include "util/Cp1251.h"
#include "util/Paths.h"
#include "util/Text.h"

#include <QDir>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

enum class Kind { File, Folder, LinkToOutsideFile, LinkToOutsideFolder, Fifo, Count };
enum class Spelling { Same, Upper, Lower, YoSwapped, Cp1251, Raw, Count };

constexpr int MostEntries = 8;
constexpr qsizetype LongestName = 200;
const QByteArray OutsideText = "outside\r\n";

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "FuzzEntrySearch: %s\n", what);
        std::abort();
    }
}

QByteArray NameOf(QByteArray bytes) {
    bytes.replace('/', QByteArray());
    bytes.replace('\0', QByteArray());
    return bytes.left(LongestName);
}

QString YoSwapped(QString text) {
    for (QChar& c : text) {
        if (c == u'Ё')
            c = u'ё';
        else if (c == u'ё')
            c = u'Ё';
    }
    return text;
}

QByteArray Spelled(const QByteArray& asked, Spelling spelling, const QByteArray& raw) {
    const QString text = FromNativePath(asked);
    switch (spelling) {
    case Spelling::Same:
        return asked;
    case Spelling::Upper:
        return ToNativePath(text.toUpper());
    case Spelling::Lower:
        return ToNativePath(text.toLower());
    case Spelling::YoSwapped:
        return ToNativePath(YoSwapped(text));
    case Spelling::Cp1251:
        return ToCp1251(text);
    default:
        return raw;
    }
}

struct Entry {
    QByteArray name;
    Kind kind;
    QByteArray contents;  // of a file
};

// The names in a folder with their kinds; the contents of files and the
// targets of links.
struct State {
    mode_t kind;
    QByteArray data;
    bool operator==(const State&) const = default;
};

std::map<QByteArray, State> Snapshot(const QByteArray& path) {
    std::map<QByteArray, State> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(path.constData()), closedir);
    Require(folder != nullptr, "cannot list a folder");
    while (const dirent* entry = readdir(folder.get())) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat status;
        Require(fstatat(dirfd(folder.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0, "cannot stat");
        State state{status.st_mode & S_IFMT, {}};
        if (S_ISREG(status.st_mode)) {
            const int file = ::openat(dirfd(folder.get()), entry->d_name, O_RDONLY);
            char buffer[4096];
            ssize_t got;
            while ((got = ::read(file, buffer, sizeof buffer)) > 0)
                state.data.append(buffer, got);
            ::close(file);
        } else if (S_ISLNK(status.st_mode)) {
            char target[4096];
            const ssize_t length = readlinkat(dirfd(folder.get()), entry->d_name, target, sizeof target);
            state.data = QByteArray(target, length > 0 ? length : 0);
        } else if (S_ISDIR(status.st_mode)) {
            state.data = QByteArray::number(qulonglong(Snapshot(path + '/' + name).size()));
        }
        entries[name] = state;
    }
    return entries;
}

void Empty(const QByteArray& path) {
    for (const auto& [name, state] : Snapshot(path))
        Require(unlinkat(AT_FDCWD, (path + '/' + name).constData(), state.kind == S_IFDIR ? AT_REMOVEDIR : 0) == 0,
                "cannot clear the folder");
}

// The sandbox: the searched folder beside a file and a folder that lie
// outside it, where the symbolic links lead.
struct Sandbox {
    Sandbox() {
        Require(base.isValid(), "no temporary folder");
        root = ToNativePath(QDir(base.path()).canonicalPath());
        folder = root + "/folder";
        outsideFile = root + "/outside.txt";
        outsideFolder = root + "/outside";
        resetOutsideFile();
        Require(::mkdir(outsideFolder.constData(), 0700) == 0, "cannot make the outside folder");
    }
    // The outside file as it was made, also after a followed link extended it.
    void resetOutsideFile() const {
        const int file = ::open(outsideFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Require(file >= 0 && ::write(file, OutsideText.constData(), OutsideText.size()) == OutsideText.size(),
                "cannot write the outside file");
        ::close(file);
    }
    // Everything in the sandbox but the searched folder.
    std::map<QByteArray, State> outside() const {
        auto entries = Snapshot(root);
        entries.erase("folder");
        return entries;
    }

    QTemporaryDir base;
    QByteArray root;
    QByteArray folder;
    QByteArray outsideFile;
    QByteArray outsideFolder;
};

bool Make(const Sandbox& sandbox, int folder, const Entry& entry) {
    const char* name = entry.name.constData();
    switch (entry.kind) {
    case Kind::File: {
        const int file = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (file < 0)
            return false;
        Require(::write(file, entry.contents.constData(), entry.contents.size()) == entry.contents.size(),
                "cannot write an entry");
        ::close(file);
        return true;
    }
    case Kind::Folder:
        return ::mkdirat(folder, name, 0700) == 0;
    case Kind::LinkToOutsideFile:
        return ::symlinkat(sandbox.outsideFile.constData(), folder, name) == 0;
    case Kind::LinkToOutsideFolder:
        return ::symlinkat(sandbox.outsideFolder.constData(), folder, name) == 0;
    default:
        return ::mkfifoat(folder, name, 0644) == 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Sandbox sandbox;
    const int home = ::open(".", O_RDONLY | O_DIRECTORY);
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('/');
    const QByteArray asked = NameOf(parts[0]);

    Require(::mkdir(sandbox.folder.constData(), 0700) == 0, "cannot make the folder");
    const int folder = ::open(sandbox.folder.constData(), O_RDONLY | O_DIRECTORY);
    std::vector<Entry> entries;
    for (qsizetype part = 1; part < parts.size() && int(entries.size()) < MostEntries; ++part) {
        const QByteArray& entryText = parts[part];
        if (entryText.size() < 2)
            continue;
        const auto kind = Kind(quint8(entryText[0] - '0') % int(Kind::Count));
        const auto spelling = Spelling(quint8(entryText[1] - '0') % int(Spelling::Count));
        const QByteArray name = NameOf(Spelled(asked, spelling, entryText.mid(2)));
        if (name.isEmpty() || name == "." || name == "..")
            continue;
        const Entry entry{name, kind, "entry " + QByteArray::number(part) + "\r\n"};
        if (Make(sandbox, folder, entry))
            entries.push_back(entry);
    }
    ::close(folder);

    const QString path = FromNativePath(sandbox.folder) + u'/' + FromNativePath(asked);
    const QString wanted = FileNameOf(path);
    bool fileMatches = false, nameTaken = false;
    for (const Entry& entry : entries) {
        if (wanted.isEmpty() || LowerCyr(FromNativePath(entry.name)) != LowerCyr(wanted))
            continue;
        nameTaken = true;
        // This process made the folder and the links in it: a link to a
        // regular file is the player's own, and is followed.
        fileMatches = fileMatches || entry.kind == Kind::File || entry.kind == Kind::LinkToOutsideFile;
    }
    const auto outsideBefore = sandbox.outside();
    const auto before = Snapshot(sandbox.folder);

    Require(FileExistsExact(path) == fileMatches, "FileExistsExact answered against the names");
    char current[4096];
    Require(getcwd(current, sizeof current) && sandbox.folder == current, "not left in the folder");

    AppendLine(path, QStringLiteral("x"));
    const auto after = Snapshot(sandbox.folder);
    int extended = 0;
    for (const auto& [name, state] : before) {
        const auto now = after.find(name);
        Require(now != after.end(), "an entry is gone");
        if (now->second == state)
            continue;
        const bool accepted = state.kind == S_IFREG && LowerCyr(FromNativePath(name)) == LowerCyr(wanted);
        Require(accepted && now->second.data == state.data + "x\r\n", "an entry was changed");
        ++extended;
    }
    // Of several files of an equal name, the one spelled exactly as asked.
    const auto exact = before.find(ToNativePath(wanted));
    if (!wanted.isEmpty() && exact != before.end() && exact->second.kind == S_IFREG)
        Require(after.at(exact->first) != exact->second, "the file spelled as asked was passed over");
    const bool created = !nameTaken && !wanted.isEmpty();
    Require(after.size() == before.size() + (created ? 1 : 0), "entries were added");
    if (created) {
        const auto made = after.find(ToNativePath(wanted));
        Require(made != after.end() && made->second == State{S_IFREG, "x\r\n"}, "the new file is not as asked");
    }
    // Outside the folder only the file a followed link leads to, and only by the line.
    auto outsideAfter = sandbox.outside();
    if (outsideAfter.at("outside.txt").data == outsideBefore.at("outside.txt").data + "x\r\n") {
        outsideAfter["outside.txt"] = outsideBefore.at("outside.txt");
        sandbox.resetOutsideFile();
        ++extended;
    }
    Require(outsideAfter == outsideBefore, "something outside the folder was touched");
    Require(extended == (fileMatches ? 1 : 0), "not exactly the accepted file was extended");

    Empty(sandbox.folder);
    Require(::rmdir(sandbox.folder.constData()) == 0, "cannot remove the folder");
    // The search leaves its folder current; the fuzzer's own paths are relative.
    Require(fchdir(home) == 0 && ::close(home) == 0, "cannot return to the starting folder");
    return 0;
}
