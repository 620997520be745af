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

const QString Name = QStringLiteral("История.txt");

QByteArray Repeated(char byte, qsizetype count) {
    return QByteArray(count, byte);
}

TEST(ReadLineFile, ReadsTheLinesOfTheFile) {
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
        folder.Write(Name, bytes);
        QStringList read = {QStringLiteral("old")};
        EXPECT_TRUE(ReadLineFile(read, folder.File(Name)));
        EXPECT_EQ(read, lines) << bytes.toStdString();
    }
}

TEST(ReadLineFile, DropsWhatFollowsANulUpToTheEndOfIts61440BytePiece) {
    TempFolder folder;
    const QByteArray firstPiece = "a\r\nbc" + QByteArray(1, '\0') + Repeated('x', 61440 - 6);
    folder.Write(Name, firstPiece + "d\r\ne");
    QStringList lines;
    ASSERT_TRUE(ReadLineFile(lines, folder.File(Name)));
    EXPECT_EQ(lines, QStringList({QStringLiteral("a"), QStringLiteral("bcd"), QStringLiteral("e")}));
}

TEST(ReadLineFile, EmptiesTheListOfAMissingFile) {
    TempFolder folder;
    QStringList lines = {QStringLiteral("old")};
    EXPECT_FALSE(ReadLineFile(lines, folder.File(Name)));
    EXPECT_TRUE(lines.isEmpty());
}

struct TSearchCase {
    const char* What;
    QString Entry;
    TMadeEntry Kind;
    QString Asked;
    bool Found;
};

TEST(FileExistsExact, AcceptsAPlainFileWhoseNameMatchesAfterLowerCyr) {
    const TSearchCase cases[] = {
        {"same name", QStringLiteral("Программа.ini"), TMadeEntry::File, QStringLiteral("Программа.ini"), true},
        {"capitals", QStringLiteral("ПРОГРАММА.INI"), TMadeEntry::File, QStringLiteral("Программа.ini"), true},
        {"lower asked", QStringLiteral("Программа.ini"), TMadeEntry::File, QStringLiteral("программа.INI"), true},
        {"Ё is not ё", QStringLiteral("Ёлка.txt"), TMadeEntry::File, QStringLiteral("ёлка.txt"), false},
        {"other name", QStringLiteral("Программа.ini"), TMadeEntry::File, QStringLiteral("Программа.in"), false},
        {"hidden file", QStringLiteral(".ini"), TMadeEntry::File, QStringLiteral(".INI"), true},
        {"trailing dot", QStringLiteral("file"), TMadeEntry::File, QStringLiteral("file."), true},
        {"folder", QStringLiteral("Программа.ini"), TMadeEntry::Directory, QStringLiteral("Программа.ini"), false},
#ifndef _WIN32
        {"symbolic link of ours to a file", QStringLiteral("Программа.ini"), TMadeEntry::SymbolicLink,
         QStringLiteral("Программа.ini"), true},
        {"dangling link", QStringLiteral("Программа.ini"), TMadeEntry::DanglingLink, QStringLiteral("Программа.ini"),
         false},
        {"link to a folder", QStringLiteral("Программа.ini"), TMadeEntry::LinkToFolder, QStringLiteral("Программа.ini"),
         false},
        {"pipe", QStringLiteral("Программа.ini"), TMadeEntry::Pipe, QStringLiteral("Программа.ini"), false},
#endif
    };
    for (const TSearchCase& c : cases) {
        TempFolder folder;
        MakeEntry(folder.Path(), c.Entry, c.Kind);
        EXPECT_EQ(FileExistsExact(folder.File(c.Asked)), c.Found) << c.What;
    }
}

struct TCurrentFolderCase {
    const char* What;
    QString Asked;    // inside the test's folder
    QString Current;  // the current directory afterwards, inside the test's folder
};

TEST(FileExistsExact, LeavesTheFolderAsTheCurrentDirectory) {
    TempFolder folder;
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("папка")));
    const TCurrentFolderCase cases[] = {
        {"missing file", QStringLiteral("папка/нет.txt"), QStringLiteral("папка")},
        {"missing folder", QStringLiteral("нет/нет.txt"), QStringLiteral("папка")},
        {"no file name", QString(), QString()},
        {"no file name in a folder", QStringLiteral("папка/"), QStringLiteral("папка")},
    };
    for (const TCurrentFolderCase& c : cases) {
        EXPECT_FALSE(FileExistsExact(folder.Path() + u'/' + c.Asked)) << c.What;
        EXPECT_EQ(QDir::currentPath(), QFileInfo(folder.File(c.Current)).canonicalFilePath()) << c.What;
    }
}

TEST(LineFiles, RefuseAnEmptyPathTouchingNothing) {
    TempFolder folder;
    ASSERT_TRUE(QDir::setCurrent(folder.Path()));
    const QStringList rootBefore = EntryNames(QStringLiteral("/"));
    QStringList lines = {QStringLiteral("old")};
    EXPECT_FALSE(FileExistsExact(QString()));
    EXPECT_NE(ReadLines(lines, QString()), TReadResult::Read);
    EXPECT_FALSE(WriteLineFile(lines, QString()));
    AppendLine(QString(), QStringLiteral("x"));
    CreateEmptyFile(QString());
    EXPECT_EQ(QDir::currentPath(), QFileInfo(folder.Path()).canonicalFilePath());
    EXPECT_EQ(EntryNames(folder.Path()), QStringList());
    EXPECT_EQ(EntryNames(QStringLiteral("/")), rootBefore);
}

#ifndef _WIN32
// A folder of files made by its bytes, removed with all it holds at the end
// (QTemporaryDir cannot remove names that are not UTF-8).
class TRawFolder {
public:
    explicit TRawFolder(const QByteArray& path) : Path(path) { ::mkdir(path.constData(), 0700); }
    ~TRawFolder() {
        if (DIR* folder = opendir(Path.constData())) {
            while (const dirent* entry = readdir(folder))
                unlinkat(dirfd(folder), entry->d_name, 0);
            closedir(folder);
        }
        ::rmdir(Path.constData());
    }
    const QByteArray Path;
};

// Names as the system gives them, also those that are not UTF-8 (an archive
// unpacked from a Windows-1251 system): found, read and written like any other.
TEST(LineFiles, WorkWithNamesThatAreNotValidUtf8) {
    TempFolder folder;
    const TRawFolder game(ToNativePath(folder.Path()) + "/\xC8\xE3\xF0\xE0");  // "Игра" in Windows-1251
    const QByteArray& inner = game.Path;
    const QByteArray raw = inner + "/\xC8\xF1\xF2.txt";
    ASSERT_EQ(::close(::open(raw.constData(), O_CREAT | O_WRONLY, 0644)), 0);
    const QString path = FromNativePath(raw);

    EXPECT_TRUE(FileExistsExact(path));
    AppendLine(path, QStringLiteral("строка"));
    ASSERT_TRUE(WriteLineFile({QStringLiteral("Игра")}, FromNativePath(inner) + QStringLiteral("/Программа.ini")));
    QStringList lines;
    EXPECT_TRUE(ReadLineFile(lines, path));
    EXPECT_EQ(lines, QStringList({QStringLiteral("строка")}));
    EXPECT_TRUE(ReadLineFile(lines, FromNativePath(inner) + QStringLiteral("/ПРОГРАММА.INI")));
    EXPECT_EQ(lines, QStringList({QStringLiteral("Игра")}));

    // The same name spelled with replacement characters is another name.
    const QString replaced = FromNativePath(inner) + QStringLiteral("/\uFFFD\uFFFD\uFFFD.txt");
    EXPECT_FALSE(FileExistsExact(replaced));
    struct stat status;
    ASSERT_EQ(::stat(raw.constData(), &status), 0);
    EXPECT_EQ(status.st_size, 8);  // the line, in Windows-1251, and CR LF
}

TEST(WriteLineFile, KeepsTheOwnerGroupAndPermissionBitsOfTheFileItReplaces) {
    // Root writing for a player leaves the player's file the player's.
    const bool root = geteuid() == 0;
    for (const bool append : {false, true}) {
        TempFolder folder;
        folder.Write(Name, "old\r\n");
        const QByteArray path = QFile::encodeName(folder.File(Name));
        ASSERT_EQ(chmod(path.constData(), 0640), 0);
        if (root) {
            ASSERT_EQ(chown(path.constData(), 65534, 65534), 0);
        }
        struct stat before;
        ASSERT_EQ(stat(path.constData(), &before), 0);
        if (append)
            AppendLine(folder.File(Name), QStringLiteral("new"));
        else
            ASSERT_TRUE(WriteLineFile({QStringLiteral("new")}, folder.File(Name)));
        struct stat after;
        ASSERT_EQ(stat(path.constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, 0640u) << append;
        EXPECT_EQ(after.st_uid, before.st_uid) << append;
        EXPECT_EQ(after.st_gid, before.st_gid) << append;
        EXPECT_EQ(folder.Read(Name), QByteArray(append ? "old\r\nnew\r\n" : "new\r\n"));
    }
}

// A player who keeps the file elsewhere (a synced folder) and links it into
// the game's folder: the file there is read, rewritten in place and appended
// to, and the link stays a link.
TEST(LineFiles, FollowThePlayersOwnLinkAndChangeTheFileWhereItLies) {
    TempFolder folder;
    TempFolder elsewhere;
    elsewhere.Write(QStringLiteral("kept.txt"), "old\r\n");
    ASSERT_TRUE(QFile::link(elsewhere.File(QStringLiteral("kept.txt")), folder.File(Name)));

    QStringList lines;
    EXPECT_TRUE(ReadLineFile(lines, folder.File(Name)));
    EXPECT_EQ(lines, QStringList({QStringLiteral("old")}));
    EXPECT_TRUE(WriteLineFile({QStringLiteral("a longer new line"), QStringLiteral("b")}, folder.File(Name)));
    EXPECT_TRUE(WriteLineFile({QStringLiteral("new")}, folder.File(Name)));
    AppendLine(folder.File(Name), QStringLiteral("line"));
    CreateEmptyFile(folder.File(Name));

    EXPECT_EQ(elsewhere.Read(QStringLiteral("kept.txt")), QByteArray("new\r\nline\r\n"));
    EXPECT_TRUE(QFileInfo(folder.File(Name)).isSymLink());
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({Name}));
    EXPECT_EQ(EntryNames(elsewhere.Path()), QStringList({QStringLiteral("kept.txt")}));
}
#else
// Names as Windows holds them, in UTF-16: characters that no ANSI code page
// holds (Chinese beside Cyrillic, an emoji) are found, read and written like
// any other.
TEST(LineFiles, WorkWithNamesBeyondTheAnsiCodePage) {
    TempFolder folder;
    const QString inner = folder.File(QStringLiteral("Игра 😀"));
    ASSERT_TRUE(QDir().mkdir(inner));
    const QString path = inner + QStringLiteral("\\Ист 中.txt");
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
    ASSERT_TRUE(WriteLineFile({QStringLiteral("Игрок"), QString(), QStringLiteral("中 €")}, folder.File(Name)));
    EXPECT_EQ(folder.Read(Name), QByteArray("\xC8\xE3\xF0\xEE\xEA\r\n\r\n? \x88\r\n"));
    ASSERT_TRUE(WriteLineFile({}, folder.File(Name)));
    EXPECT_TRUE(QFileInfo::exists(folder.File(Name)));
    EXPECT_EQ(folder.Read(Name), QByteArray());
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({Name}));
}

TEST(WriteLineFile, WritesTheEntryTheSearchFinds) {
    TempFolder folder;
    folder.Write(QStringLiteral("ИСТОРИЯ.TXT"), "old\r\n");
    ASSERT_TRUE(WriteLineFile({QStringLiteral("new")}, folder.File(Name)));
    EXPECT_EQ(folder.Read(QStringLiteral("ИСТОРИЯ.TXT")), QByteArray("new\r\n"));
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({QStringLiteral("ИСТОРИЯ.TXT")}));
}

TEST(WriteLineFile, NeverReplacesAnEntryThatIsNotAPlainFile) {
    for (TMadeEntry kind : NotPlainFiles) {
        TempFolder folder;
        MakeEntry(folder.Path(), Name, kind, "kept\r\n");
        const QStringList before = EntryNames(folder.Path());
        const bool link = QFileInfo(folder.File(Name)).isSymLink();
        const bool directory = QFileInfo(folder.File(Name)).isDir();
        EXPECT_FALSE(WriteLineFile({QStringLiteral("new")}, folder.File(Name)));
        AppendLine(folder.File(Name), QStringLiteral("new"));
        CreateEmptyFile(folder.File(Name));
        EXPECT_EQ(EntryNames(folder.Path()), before);
        EXPECT_EQ(QFileInfo(folder.File(Name)).isSymLink(), link);
        EXPECT_EQ(QFileInfo(folder.File(Name)).isDir(), directory);
    }
}

TEST(WriteLineFile, FailsInAMissingFolder) {
    TempFolder folder;
    EXPECT_FALSE(WriteLineFile({QStringLiteral("x")}, folder.File(QStringLiteral("нет/") + Name)));
    EXPECT_FALSE(QFileInfo::exists(folder.File(QStringLiteral("нет"))));
}

struct TAppendCase {
    const char* What;
    bool Exists;
    QByteArray Before;
    QByteArray After;
};

// An append looks only at the end of the file: the last line gets its CR LF,
// the line ends before it stay as they are (every reader takes a lone CR or
// LF for a line end as well).
TEST(AppendLine, AddsTheLineAfterTheLastLineEndingItWithCrLf) {
    const TAppendCase cases[] = {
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
    for (const TAppendCase& c : cases) {
        TempFolder folder;
        if (c.Exists)
            folder.Write(Name, c.Before);
        AppendLine(folder.File(Name), QStringLiteral("new"));
        EXPECT_EQ(folder.Read(Name), c.After) << c.What;
        EXPECT_EQ(EntryNames(folder.Path()), QStringList({Name})) << c.What;
    }
}

TEST(AppendLine, ExtendsTheEntryTheSearchFinds) {
    TempFolder folder;
    folder.Write(QStringLiteral("история.TXT"), "old\r\n");
    AppendLine(folder.File(Name), QStringLiteral("new"));
    EXPECT_EQ(folder.Read(QStringLiteral("история.TXT")), QByteArray("old\r\nnew\r\n"));
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({QStringLiteral("история.TXT")}));
}

TEST(AppendLine, KeepsEveryByteOfA100MegabyteHistory) {
    TempFolder folder;
    QByteArray big;
    big.reserve(100 << 20);
    for (int line = 0; big.size() < (100 << 20); ++line)
        big += "   \xCF\xEE\xE1\xE5\xE4\xE0! " + QByteArray::number(line) + "\r\n";
    folder.Write(Name, big);
    AppendLine(folder.File(Name), QStringLiteral("new"));
    const QByteArray after = folder.Read(Name);
    EXPECT_EQ(after.size(), big.size() + 5);
    EXPECT_TRUE(after.startsWith(big));
    EXPECT_TRUE(after.endsWith("\r\nnew\r\n"));
}

TEST(CreateEmptyFile, CreatesOnlyWhereNoEntryOfTheNameExists) {
    TempFolder folder;
    CreateEmptyFile(folder.File(Name));
    EXPECT_TRUE(QFileInfo(folder.File(Name)).isFile());
    EXPECT_EQ(folder.Read(Name), QByteArray());
    folder.Write(Name, "kept\r\n");
    CreateEmptyFile(folder.File(Name));
    CreateEmptyFile(folder.File(QStringLiteral("ИСТОРИЯ.txt")));
    EXPECT_EQ(folder.Read(Name), QByteArray("kept\r\n"));
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({Name}));
}

}  // namespace
