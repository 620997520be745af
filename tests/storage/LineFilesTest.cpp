/*
 * Checks how line files are found, read, written, appended to and created, against real files in
 * temporary folders. A test typically puts raw bytes or a special entry in place, calls the
 * function under test, then compares the bytes on disk and the names in the folder, so that a
 * leftover temporary file or a second spelling of a name shows up too. The tests rest on two
 * shared rules: names match without regard to capitals, and text is stored in Windows-1251 with CR
 * LF. The search also changes the current directory, which belongs to the whole process.
 */
#include "Entries.h"
#include "storage/LineFiles.h"
#include "support/TempFolder.h"
#include "sys/NativePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Cyrillic with both capital and small letters, so that tests can put the same name on disk in
// other capitals.
const QString Name = QStringLiteral("История.txt");

QByteArray Repeated(char byte, qsizetype count) {
    return QByteArray(count, byte);
}

TEST(ReadLineFile, ReadsTheLinesOfTheFile) {
    // A line end closes a line and opens no further one: "a\nb\n" gives two lines, just as
    // "a\r\nb" does. Byte 0x98, which Windows-1251 leaves undefined, is kept as U+0098 and not
    // lost.
    const std::pair<QByteArray, QStringList> cases[] = {
        {QByteArray(), {}},
        {"a\r\nb", {QStringLiteral("a"), QStringLiteral("b")}},
        {"a\nb\n", {QStringLiteral("a"), QStringLiteral("b")}},
        {"\xC8\xE3\xF0\xEE\xEA :> \x98\r\n", {QStringLiteral("Игрок :> \u0098")}},
        // A NUL ends the text of a file smaller than one piece.
        {QByteArray("ab\0cd\r\nef", 9), {QStringLiteral("ab")}},
    };
    for (const auto& [bytes, lines] : cases) {
        TempFolder folder;
        folder.write(Name, bytes);
        // Starts filled, so that a read which added to the list instead of replacing it would
        // fail, above all for the empty file.
        QStringList read = {QStringLiteral("old")};
        EXPECT_TRUE(ReadLineFile(read, folder.file(Name)));
        EXPECT_EQ(read, lines) << bytes.toStdString();
    }
}

TEST(ReadLineFile, DropsWhatFollowsANulUpToTheEndOfIts61440BytePiece) {
    TempFolder folder;
    // "a\r\nbc" is 5 bytes and the NUL the sixth, so 61434 bytes of x fill the piece to exactly
    // 61440. They are dropped with the NUL, and the next piece goes on in the same line: "bc" and
    // "d" become "bcd".
    const QByteArray firstPiece = "a\r\nbc" + QByteArray(1, '\0') + Repeated('x', 61440 - 6);
    folder.write(Name, firstPiece + "d\r\ne");
    QStringList lines;
    ASSERT_TRUE(ReadLineFile(lines, folder.file(Name)));
    EXPECT_EQ(lines, QStringList({QStringLiteral("a"), QStringLiteral("bcd"), QStringLiteral("e")}));
}

// Here false comes with an emptied list, while a file that exists but is too large to read leaves
// the list as it was. Callers cannot take one for the other by the result alone.
TEST(ReadLineFile, EmptiesTheListOfAMissingFile) {
    TempFolder folder;
    QStringList lines = {QStringLiteral("old")};
    EXPECT_FALSE(ReadLineFile(lines, folder.file(Name)));
    EXPECT_TRUE(lines.isEmpty());
}

struct SearchCase {
    const char* what;
    // The name the entry is given on disk.
    QString entry;
    MadeEntry kind;
    // The name searched for, often in other capitals than the one on disk.
    QString asked;
    bool found;
};

TEST(FileExistsExact, AcceptsAPlainFileWhoseNameMatchesAfterLowerCyr) {
    // Capitals are levelled on both sides, Latin and Cyrillic, but Ё and ё stay different letters.
    // The whole name has to match, so "Программа.in" does not find "Программа.ini", though a dot
    // at the end of the asked name is ignored. The later rows keep the name equal and vary the
    // kind of entry: a link counts only if it leads to a plain file.
    const SearchCase cases[] = {
        {"same name", QStringLiteral("Программа.ini"), MadeEntry::File, QStringLiteral("Программа.ini"), true},
        {"capitals", QStringLiteral("ПРОГРАММА.INI"), MadeEntry::File, QStringLiteral("Программа.ini"), true},
        {"lower asked", QStringLiteral("Программа.ini"), MadeEntry::File, QStringLiteral("программа.INI"), true},
        {"Ё is not ё", QStringLiteral("Ёлка.txt"), MadeEntry::File, QStringLiteral("ёлка.txt"), false},
        {"other name", QStringLiteral("Программа.ini"), MadeEntry::File, QStringLiteral("Программа.in"), false},
        {"hidden file", QStringLiteral(".ini"), MadeEntry::File, QStringLiteral(".INI"), true},
        {"trailing dot", QStringLiteral("file"), MadeEntry::File, QStringLiteral("file."), true},
        {"folder", QStringLiteral("Программа.ini"), MadeEntry::Directory, QStringLiteral("Программа.ini"), false},
#ifndef _WIN32
        {"symbolic link of ours to a file", QStringLiteral("Программа.ini"), MadeEntry::SymbolicLink,
         QStringLiteral("Программа.ini"), true},
        {"dangling link", QStringLiteral("Программа.ini"), MadeEntry::DanglingLink, QStringLiteral("Программа.ini"),
         false},
        {"link to a folder", QStringLiteral("Программа.ini"), MadeEntry::LinkToFolder, QStringLiteral("Программа.ini"),
         false},
        {"pipe", QStringLiteral("Программа.ini"), MadeEntry::Pipe, QStringLiteral("Программа.ini"), false},
#endif
    };
    // Each case gets a folder of its own; in a shared one the entry of an earlier case could
    // answer for a later one.
    for (const SearchCase& c : cases) {
        TempFolder folder;
        MakeEntry(folder.path(), c.entry, c.kind);
        EXPECT_EQ(FileExistsExact(folder.file(c.asked)), c.found) << c.what;
    }
}

// A search that finds nothing, and where it leaves the process.
struct CurrentFolderCase {
    const char* what;
    QString asked;    // inside the test's folder
    QString current;  // the current directory afterwards, inside the test's folder
};

TEST(FileExistsExact, LeavesTheFolderAsTheCurrentDirectory) {
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("папка")));
    // The order of the rows matters, since they share one process and one folder. The missing
    // folder cannot be entered, so its row expects "папка" only because the row before it went
    // there. The row without any name then returns to the test's folder, which lets the last row
    // show a real change.
    const CurrentFolderCase cases[] = {
        {"missing file", QStringLiteral("папка/нет.txt"), QStringLiteral("папка")},
        {"missing folder", QStringLiteral("нет/нет.txt"), QStringLiteral("папка")},
        {"no file name", QString(), QString()},
        {"no file name in a folder", QStringLiteral("папка/"), QStringLiteral("папка")},
    };
    for (const CurrentFolderCase& c : cases) {
        EXPECT_FALSE(FileExistsExact(folder.path() + u'/' + c.asked)) << c.what;
        // The system reports the current directory with links resolved, so the expected path is
        // resolved too; a temporary folder reached through a link would differ otherwise.
        EXPECT_EQ(QDir::currentPath(), QFileInfo(folder.file(c.current)).canonicalFilePath()) << c.what;
    }
}

TEST(LineFiles, RefuseAnEmptyPathTouchingNothing) {
    TempFolder folder;
    // Makes the test's folder the current one, so that an empty path taken as a relative one would
    // leave its traces there.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // An empty folder part followed by a slash names the root of the file system, so its entries
    // are compared before and after as well.
    const QStringList rootBefore = EntryNames(QStringLiteral("/"));
    QStringList lines = {QStringLiteral("old")};
    EXPECT_FALSE(FileExistsExact(QString()));
    EXPECT_NE(ReadLines(lines, QString()), ReadResult::Read);
    EXPECT_FALSE(WriteLineFile(lines, QString()));
    AppendLine(QString(), QStringLiteral("x"));
    CreateEmptyFile(QString());
    EXPECT_EQ(QDir::currentPath(), QFileInfo(folder.path()).canonicalFilePath());
    EXPECT_EQ(EntryNames(folder.path()), QStringList());
    EXPECT_EQ(EntryNames(QStringLiteral("/")), rootBefore);
}

#ifndef _WIN32
// A folder of files made by its bytes, removed with all it holds at the end
// (QTemporaryDir cannot remove names that are not UTF-8).
class RawFolder {
public:
    // Takes the path as bytes, because a name that is not UTF-8 has to reach the system unchanged.
    explicit RawFolder(const QByteArray& folderPath) : path(folderPath) { ::mkdir(folderPath.constData(), 0700); }
    // Deletes by the very bytes readdir returns, relative to the open folder. The folder must hold
    // files only: with flag 0 unlinkat removes no directory, which is also why the entries "." and
    // ".." come to no harm. The final rmdir needs the folder empty.
    ~RawFolder() {
        if (DIR* folder = opendir(path.constData())) {
            while (const dirent* entry = readdir(folder))
                unlinkat(dirfd(folder), entry->d_name, 0);
            closedir(folder);
        }
        ::rmdir(path.constData());
    }
    const QByteArray path;
};

// Names as the system gives them, also those that are not UTF-8 (an archive
// unpacked from a Windows-1251 system): found, read and written like any other.
TEST(LineFiles, WorkWithNamesThatAreNotValidUtf8) {
    TempFolder folder;
    // Declared after the TempFolder it lies in, so it is destroyed first and its names are gone
    // before the outer folder is removed.
    const RawFolder game(ToNativePath(folder.path()) + "/\xC8\xE3\xF0\xE0");  // "Игра" in Windows-1251
    const QByteArray& inner = game.path;
    const QByteArray raw = inner + "/\xC8\xF1\xF2.txt";
    // Creates the file empty. A failed open returns -1, on which close fails as well, so the one
    // check covers both calls.
    ASSERT_EQ(::close(::open(raw.constData(), O_CREAT | O_WRONLY, 0644)), 0);
    const QString path = FromNativePath(raw);

    EXPECT_TRUE(FileExistsExact(path));
    AppendLine(path, QStringLiteral("строка"));
    // The settings file does not exist yet, so this covers creating a file in such a folder; the
    // read in capitals below covers searching in it.
    ASSERT_TRUE(WriteLineFile({QStringLiteral("Игра")}, FromNativePath(inner) + QStringLiteral("/Программа.ini")));
    QStringList lines;
    EXPECT_TRUE(ReadLineFile(lines, path));
    EXPECT_EQ(lines, QStringList({QStringLiteral("строка")}));
    EXPECT_TRUE(ReadLineFile(lines, FromNativePath(inner) + QStringLiteral("/ПРОГРАММА.INI")));
    EXPECT_EQ(lines, QStringList({QStringLiteral("Игра")}));

    // The same name spelled with replacement characters is another name.
    const QString replaced = FromNativePath(inner) + QStringLiteral("/\uFFFD\uFFFD\uFFFD.txt");
    // Decoding the raw name with a loss would give this spelling, and two different files could
    // then pass for one. The search has to keep them apart.
    EXPECT_FALSE(FileExistsExact(replaced));
    struct stat status;
    ASSERT_EQ(::stat(raw.constData(), &status), 0);
    EXPECT_EQ(status.st_size, 8);  // the line, in Windows-1251, and CR LF
}

TEST(WriteLineFile, KeepsTheOwnerGroupAndPermissionBitsOfTheFileItReplaces) {
    // Root writing for a player leaves the player's file the player's.
    const bool root = geteuid() == 0;
    // Both ways of changing a file are held to the same rule: false rewrites it whole, true
    // appends to it.
    for (const bool append : {false, true}) {
        TempFolder folder;
        folder.write(Name, "old\r\n");
        const QByteArray path = QFile::encodeName(folder.file(Name));
        // Bits unlike the 0644 or 0600 that a newly created file commonly gets, so a replacement
        // that did not carry them over would be noticed.
        ASSERT_EQ(chmod(path.constData(), 0640), 0);
        // Giving a file to another owner takes root. Run by anyone else, the test still compares
        // the ids, which are then those the file was created with.
        if (root) {
            ASSERT_EQ(chown(path.constData(), 65534, 65534), 0);
        }
        struct stat before;
        ASSERT_EQ(stat(path.constData(), &before), 0);
        if (append)
            AppendLine(folder.file(Name), QStringLiteral("new"));
        else
            ASSERT_TRUE(WriteLineFile({QStringLiteral("new")}, folder.file(Name)));
        struct stat after;
        ASSERT_EQ(stat(path.constData(), &after), 0);
        // The mask leaves out the file type and keeps the permission bits together with
        // set-user-ID, set-group-ID and sticky.
        EXPECT_EQ(after.st_mode & 07777, 0640u) << append;
        EXPECT_EQ(after.st_uid, before.st_uid) << append;
        EXPECT_EQ(after.st_gid, before.st_gid) << append;
        EXPECT_EQ(folder.read(Name), QByteArray(append ? "old\r\nnew\r\n" : "new\r\n"));
    }
}

// A player who keeps the file elsewhere (a synced folder) and links it into
// the game's folder: the file there is read, rewritten in place and appended
// to, and the link stays a link.
TEST(LineFiles, FollowThePlayersOwnLinkAndChangeTheFileWhereItLies) {
    TempFolder folder;
    TempFolder elsewhere;
    elsewhere.write(QStringLiteral("kept.txt"), "old\r\n");
    ASSERT_TRUE(QFile::link(elsewhere.file(QStringLiteral("kept.txt")), folder.file(Name)));

    QStringList lines;
    EXPECT_TRUE(ReadLineFile(lines, folder.file(Name)));
    EXPECT_EQ(lines, QStringList({QStringLiteral("old")}));
    // The longer text goes first on purpose: when the shorter one is then written over it in
    // place, the file must also be cut, or the tail of the old text would follow "new".
    EXPECT_TRUE(WriteLineFile({QStringLiteral("a longer new line"), QStringLiteral("b")}, folder.file(Name)));
    EXPECT_TRUE(WriteLineFile({QStringLiteral("new")}, folder.file(Name)));
    AppendLine(folder.file(Name), QStringLiteral("line"));
    // The link leads to an existing file, so this call must change nothing; the comparison below
    // would show the two lines gone.
    CreateEmptyFile(folder.file(Name));

    EXPECT_EQ(elsewhere.read(QStringLiteral("kept.txt")), QByteArray("new\r\nline\r\n"));
    EXPECT_TRUE(QFileInfo(folder.file(Name)).isSymLink());
    EXPECT_EQ(EntryNames(folder.path()), QStringList({Name}));
    // No helper file may stay behind beside the target either, as that folder may be a synced one.
    EXPECT_EQ(EntryNames(elsewhere.path()), QStringList({QStringLiteral("kept.txt")}));
}
#else
// Names as Windows holds them, in UTF-16: characters that no ANSI code page
// holds (Chinese beside Cyrillic, an emoji) are found, read and written like
// any other.
TEST(LineFiles, WorkWithNamesBeyondTheAnsiCodePage) {
    TempFolder folder;
    const QString inner = folder.file(QStringLiteral("Игра 😀"));
    ASSERT_TRUE(QDir().mkdir(inner));
    const QString path = inner + QStringLiteral("\\Ист 中.txt");
    // The temporary QFile closes at the end of the statement, which leaves an empty file that
    // nothing holds open.
    ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));

    EXPECT_TRUE(FileExistsExact(path));
    AppendLine(path, QStringLiteral("строка"));
    ASSERT_TRUE(WriteLineFile({QStringLiteral("Игра")}, inner + QStringLiteral("\\Программа.ini")));
    QStringList lines;
    EXPECT_TRUE(ReadLineFile(lines, path));
    EXPECT_EQ(lines, QStringList({QStringLiteral("строка")}));
    EXPECT_TRUE(ReadLineFile(lines, inner + QStringLiteral("\\ПРОГРАММА.INI")));
    EXPECT_EQ(lines, QStringList({QStringLiteral("Игра")}));

    // The name as an ANSI call would spell it is another name.
    EXPECT_FALSE(FileExistsExact(inner + QStringLiteral("\\Ист ?.txt")));
    EXPECT_EQ(QFileInfo(path).size(), 8);  // the line, in Windows-1251, and CR LF
}
#endif

TEST(WriteLineFile, WritesTheTextFormInWindows1251) {
    TempFolder folder;
    // Covers three conversions at once: the empty string becomes an empty line, 中 has no place in
    // Windows-1251 and becomes "?", and € has one, byte 0x88.
    ASSERT_TRUE(WriteLineFile({QStringLiteral("Игрок"), QString(), QStringLiteral("中 €")}, folder.file(Name)));
    EXPECT_EQ(folder.read(Name), QByteArray("\xC8\xE3\xF0\xEE\xEA\r\n\r\n? \x88\r\n"));
    // An empty list empties the file; it neither deletes it nor writes a lone CR LF.
    ASSERT_TRUE(WriteLineFile({}, folder.file(Name)));
    EXPECT_TRUE(QFileInfo::exists(folder.file(Name)));
    EXPECT_EQ(folder.read(Name), QByteArray());
    EXPECT_EQ(EntryNames(folder.path()), QStringList({Name}));
}

TEST(WriteLineFile, WritesTheEntryTheSearchFinds) {
    TempFolder folder;
    folder.write(QStringLiteral("ИСТОРИЯ.TXT"), "old\r\n");
    // Asked for in mixed case, the entry in capitals takes the text and keeps its own spelling.
    // Where file names are case-sensitive, a write to the asked name would leave two entries.
    ASSERT_TRUE(WriteLineFile({QStringLiteral("new")}, folder.file(Name)));
    EXPECT_EQ(folder.read(QStringLiteral("ИСТОРИЯ.TXT")), QByteArray("new\r\n"));
    EXPECT_EQ(EntryNames(folder.path()), QStringList({QStringLiteral("ИСТОРИЯ.TXT")}));
}

TEST(WriteLineFile, NeverReplacesAnEntryThatIsNotAPlainFile) {
    for (MadeEntry kind : NotPlainFiles) {
        TempFolder folder;
        MakeEntry(folder.path(), Name, kind, "kept\r\n");
        // The names alone would not show a link or a folder replaced by a file of the same name,
        // so the kind of entry is noted as well and compared after all three calls. Two of them
        // return nothing that could be checked.
        const QStringList before = EntryNames(folder.path());
        const bool link = QFileInfo(folder.file(Name)).isSymLink();
        const bool directory = QFileInfo(folder.file(Name)).isDir();
        EXPECT_FALSE(WriteLineFile({QStringLiteral("new")}, folder.file(Name)));
        AppendLine(folder.file(Name), QStringLiteral("new"));
        CreateEmptyFile(folder.file(Name));
        EXPECT_EQ(EntryNames(folder.path()), before);
        EXPECT_EQ(QFileInfo(folder.file(Name)).isSymLink(), link);
        EXPECT_EQ(QFileInfo(folder.file(Name)).isDir(), directory);
    }
}

// The write must not create the folder on its way: a wrong path has to come back as a failure, not
// as a new folder.
TEST(WriteLineFile, FailsInAMissingFolder) {
    TempFolder folder;
    EXPECT_FALSE(WriteLineFile({QStringLiteral("x")}, folder.file(QStringLiteral("нет/") + Name)));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("нет"))));
}

struct AppendCase {
    const char* what;
    // Tells a missing file from an empty one; when false, `before` is not used.
    bool exists;
    QByteArray before;
    QByteArray after;
};

// An append looks only at the end of the file: the last line gets its CR LF,
// the line ends before it stay as they are (every reader takes a lone CR or
// LF for a line end as well).
TEST(AppendLine, AddsTheLineAfterTheLastLineEndingItWithCrLf) {
    // What is added depends on the last byte. After "b" a whole CR LF goes in before "new", after
    // a lone CR only the LF that completes it, and after an LF nothing, even if no CR stands
    // before it. A NUL counts as text: 6 bytes, 2 for the line end and 5 for "new" and its own end
    // make 13. Those lengths are spelled out because a plain literal would end at its first NUL.
    const AppendCase cases[] = {
        {"missing file", false, {}, "new\r\n"},
        {"empty file", true, {}, "new\r\n"},
        {"last line without end", true, "a\r\nb", "a\r\nb\r\nnew\r\n"},
        {"lone LF and CR", true, "a\nb\rc\n", "a\nb\rc\nnew\r\n"},
        {"empty last line", true, "a\r\n\r\n", "a\r\n\r\nnew\r\n"},
        {"LF before CR LF", true, "a\n\r\n", "a\n\r\nnew\r\n"},
        {"lone CR before the last line", true, "a\rb", "a\rb\r\nnew\r\n"},
        {"CR at the end", true, "a\r", "a\r\nnew\r\n"},
        {"undefined byte kept", true, "\x98\xFF\r\n", "\x98\xFF\r\nnew\r\n"},
        {"NUL bytes kept", true, QByteArray("a\0b\r\n\0", 6), QByteArray("a\0b\r\n\0\r\nnew\r\n", 13)},
    };
    for (const AppendCase& c : cases) {
        TempFolder folder;
        if (c.exists)
            folder.write(Name, c.before);
        AppendLine(folder.file(Name), QStringLiteral("new"));
        EXPECT_EQ(folder.read(Name), c.after) << c.what;
        // The folder holds the journal and nothing else, whether the append created the file or
        // extended it.
        EXPECT_EQ(EntryNames(folder.path()), QStringList({Name})) << c.what;
    }
}

TEST(AppendLine, ExtendsTheEntryTheSearchFinds) {
    TempFolder folder;
    folder.write(QStringLiteral("история.TXT"), "old\r\n");
    // As with a whole write, the line goes to the entry that differs only in capitals, so a
    // journal is not split over two files.
    AppendLine(folder.file(Name), QStringLiteral("new"));
    EXPECT_EQ(folder.read(QStringLiteral("история.TXT")), QByteArray("old\r\nnew\r\n"));
    EXPECT_EQ(EntryNames(folder.path()), QStringList({QStringLiteral("история.TXT")}));
}

TEST(CreateEmptyFile, CreatesOnlyWhereNoEntryOfTheNameExists) {
    TempFolder folder;
    CreateEmptyFile(folder.file(Name));
    EXPECT_TRUE(QFileInfo(folder.file(Name)).isFile());
    EXPECT_EQ(folder.read(Name), QByteArray());
    folder.write(Name, "kept\r\n");
    CreateEmptyFile(folder.file(Name));
    // Other capitals still name the existing file, so no second entry may appear and the text must
    // stay.
    CreateEmptyFile(folder.file(QStringLiteral("ИСТОРИЯ.txt")));
    EXPECT_EQ(folder.read(Name), QByteArray("kept\r\n"));
    EXPECT_EQ(EntryNames(folder.path()), QStringList({Name}));
}

}  // namespace
