/*
 * Runs the path functions over tables of inputs and expected results: a path is split into folder,
 * name and extension, its file name is put together again, and a folder is joined with a name.
 * Q_OS_WIN picks the rows that depend on the separator, because a backslash divides folders only
 * on Windows. The table loops print the path on a mismatch, which identifies the failing row.
 */
#include "util/Paths.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// The folder is expected without its closing separator and the extension without its dot. "/x.txt"
// therefore has an empty folder, just as a bare name does.
struct PathCase {
    QString path;
    QString folder;
    QString name;
    QString extension;
};

TEST(SplitPath, TakesFolderNameAndExtensionApart) {
    // A dot counts only after the last separator, so "C:/dir.old/file" has no extension, and the
    // last dot divides: "a.b.c" gives "a.b" and "c". In "dir/.hidden" nothing precedes that dot,
    // which leaves the name empty.
    const PathCase cases[] = {
        {QStringLiteral("C:/dir.old/file"), QStringLiteral("C:/dir.old"), QStringLiteral("file"), QString()},
        {QStringLiteral("a.b.c"), QString(), QStringLiteral("a.b"), QStringLiteral("c")},
        {QStringLiteral("file"), QString(), QStringLiteral("file"), QString()},
        {QStringLiteral("/home/x/История.txt"), QStringLiteral("/home/x"), QStringLiteral("История"),
         QStringLiteral("txt")},
        {QStringLiteral("/x.txt"), QString(), QStringLiteral("x"), QStringLiteral("txt")},
        {QStringLiteral("dir/.hidden"), QStringLiteral("dir"), QString(), QStringLiteral("hidden")},
        {QStringLiteral("dir/"), QStringLiteral("dir"), QString(), QString()},
        {QString(), QString(), QString(), QString()},
#ifdef Q_OS_WIN
        {QStringLiteral("C:\\Игры\\Программа.ini"), QStringLiteral("C:\\Игры"), QStringLiteral("Программа"),
         QStringLiteral("ini")},
        {QStringLiteral("a/b\\c.d"), QStringLiteral("a/b"), QStringLiteral("c"), QStringLiteral("d")},
        {QStringLiteral("a\\b/c.d"), QStringLiteral("a\\b"), QStringLiteral("c"), QStringLiteral("d")},
#else
        // A backslash is part of a name here: an executable may be called "kv\adrola".
        {QStringLiteral("/opt/kv\\adrola"), QStringLiteral("/opt"), QStringLiteral("kv\\adrola"), QString()},
        {QStringLiteral("a/b\\c.d"), QStringLiteral("a"), QStringLiteral("b\\c"), QStringLiteral("d")},
        {QStringLiteral("C:\\Игры\\Программа.ini"), QString(), QStringLiteral("C:\\Игры\\Программа"),
         QStringLiteral("ini")},
#endif
    };
    for (const PathCase& c : cases) {
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path.toStdString();
        EXPECT_EQ(parts.name, c.name) << c.path.toStdString();
        EXPECT_EQ(parts.extension, c.extension) << c.path.toStdString();
        // FolderOf has to agree with the folder part of SplitPath on every row.
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path.toStdString();
    }
}

TEST(FileNameOf, JoinsNameAndExtensionWithoutTrailingDots) {
    // All trailing dots go, not just the one before an empty extension: "a.." becomes "a".
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/x/Программа.ini"), QStringLiteral("Программа.ini")},
        {QStringLiteral("/x/file"), QStringLiteral("file")},
        {QStringLiteral("/x/file."), QStringLiteral("file")},
        {QStringLiteral("bare.txt"), QStringLiteral("bare.txt")},
        {QStringLiteral("a.."), QStringLiteral("a")},
        {QStringLiteral("dir/"), QString()},
#ifdef Q_OS_WIN
        {QStringLiteral("C:\\x\\Программа.ini"), QStringLiteral("Программа.ini")},
        {QStringLiteral("C:\\x\\file."), QStringLiteral("file")},
#else
        {QStringLiteral("/opt/kv\\adrola"), QStringLiteral("kv\\adrola")},
#endif
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(FileNameOf(path), name) << path.toStdString();
}

TEST(PathInFolder, JoinsAKnownFolderAndGivesNoPathForAnUnknownOne) {
#ifdef Q_OS_WIN
    const QString folder = QStringLiteral("C:\\Игры");
    const QString inFolder = QStringLiteral("C:\\Игры\\Программа.ini");
    const QString inRoot = QStringLiteral("\\Программа.ini");
#else
    const QString folder = QStringLiteral("/home/игрок");
    const QString inFolder = QStringLiteral("/home/игрок/Программа.ini");
    const QString inRoot = QStringLiteral("/Программа.ini");
#endif
    const QString name = QStringLiteral("Программа.ini");
    EXPECT_EQ(PathInFolder(folder, name), inFolder);
    // Splitting must undo joining, so the separator added by the join may not stay on the folder.
    EXPECT_EQ(FolderOf(PathInFolder(folder, name)), folder);
    EXPECT_EQ(PathInFolder(QString(), name), inRoot);  // the root, as FolderOf gives it
    // A missing folder is not an empty one: the empty string still yields a path in the root,
    // while nullopt yields an empty path.
    EXPECT_EQ(PathInFolder(std::nullopt, name), QString());
}

}  // namespace
