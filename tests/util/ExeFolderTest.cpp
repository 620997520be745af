// The folder beside the executable, wherever the executable lies: this test
// program is started again from places of odd names and reports what it finds.
#include "sys/NativePath.h"
#include "util/ExeFolder.h"
#include "util/Text.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#ifdef _WIN32
#include <QFile>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <vector>

namespace {

// Set when ExeFolder.IsFoundWhereverTheExecutableLies starts this program: the
// folder the copy lies in (hex of its bytes), and whether it may come back
// unknown instead.
const char* const ExpectedFolderVariable = "KV_EXPECTED_EXE_FOLDER";
const char* const MayBeUnknownVariable = "KV_EXE_FOLDER_MAY_BE_UNKNOWN";

TEST(ExeFolder, IsTheFolderOfThisExecutable) {
    const std::optional<QString> folder = ExeFolder();
    if (!qEnvironmentVariableIsSet(ExpectedFolderVariable)) {
        EXPECT_EQ(folder, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        return;
    }
    if (!folder) {
        EXPECT_TRUE(qEnvironmentVariableIsSet(MayBeUnknownVariable)) << "folder unknown";
        EXPECT_EQ(PathInFolder(folder, QStringLiteral("Программа.ini")), QString());
        return;
    }
    EXPECT_EQ(ToNativePath(*folder), QByteArray::fromHex(qgetenv(ExpectedFolderVariable)));
}

#ifndef _WIN32
// Folders made one below the other inside a temporary folder, through file
// descriptors, so that their path may grow beyond what a system call takes,
// with this test program linked (or copied) into the deepest; all removed
// again at the end. The program is started through symbolic links of short
// plain names, each spanning some of the folders, so that neither the length
// nor the bytes of the folders' names stand in the way of starting it.
class OddPlace {
public:
    OddPlace(const QTemporaryDir& base, const std::vector<QByteArray>& folders, const QByteArray& executable)
        : executableName(executable) {
        path = ToNativePath(base.path());
        QByteArray launch = path;
        fds.push_back(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        QByteArray span;  // the folders the next link leads through
        size_t spanStart = 0;
        for (size_t level = 0; level < folders.size(); ++level) {
            if (mkdirat(fds.back(), folders[level].constData(), 0700) != 0)
                return;
            madeFolders.push_back(folders[level]);
            fds.push_back(::openat(fds.back(), folders[level].constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            path += '/' + folders[level];
            span += (span.isEmpty() ? "" : "/") + folders[level];
            const bool spanFull = level + 1 == folders.size() || span.size() + folders[level + 1].size() > 2000;
            if (spanFull) {
                if (!addLink(spanStart, span, launch))
                    return;
                span.clear();
                spanStart = level + 1;
            }
        }
        const QByteArray self = ToNativePath(QCoreApplication::applicationFilePath());
        placed = linkat(AT_FDCWD, self.constData(), fds.back(), executable.constData(), 0) == 0 || copy(self);
        launchPath = FromNativePath(launch + '/' + executable);
    }
    ~OddPlace() {
        unlinkat(fds.back(), executableName.constData(), 0);
        for (const auto& [level, name] : links)
            unlinkat(fds[level], name.constData(), 0);
        for (size_t level = madeFolders.size(); level > 0; --level)
            unlinkat(fds[level - 1], madeFolders[level - 1].constData(), AT_REMOVEDIR);
        for (int fd : fds)
            ::close(fd);
    }

    bool placed = false;
    QByteArray path;  // the folder that holds the executable
    QString launchPath;   // the executable, through the links

private:
    bool addLink(size_t level, const QByteArray& target, QByteArray& launch) {
        const QByteArray name = "via" + QByteArray::number(qulonglong(links.size()));
        if (symlinkat(target.constData(), fds[level], name.constData()) != 0)
            return false;
        links.emplace_back(level, name);
        launch += '/' + name;
        return true;
    }

    // For a temporary folder on another file system than the build.
    bool copy(const QByteArray& self) const {
        const int from = ::open(self.constData(), O_RDONLY | O_CLOEXEC);
        const int to = ::openat(fds.back(), executableName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
        char buffer[65536];
        ssize_t got = 0;
        bool copied = from >= 0 && to >= 0;
        while (copied && (got = ::read(from, buffer, sizeof buffer)) > 0)
            copied = ::write(to, buffer, got) == got;
        ::close(from);
        ::close(to);
        return copied && got == 0;
    }

    QByteArray executableName;
    std::vector<QByteArray> madeFolders;
    std::vector<int> fds;  // the base, then each folder
    std::vector<std::pair<size_t, QByteArray>> links;
};
#else
// Folders made one below the other inside a temporary folder, with a copy of
// this test program in the deepest; all removed again at the end. The copy
// finds the libraries the original found on the PATH.
class OddPlace {
public:
    OddPlace(const QTemporaryDir& base, const std::vector<QByteArray>& folders, const QByteArray& executable)
        : top(base.filePath(FromNativePath(folders.front()))) {
        QString folder = base.path();
        for (const QByteArray& name : folders) {
            folder += u'/' + FromNativePath(name);
            if (!QDir().mkdir(folder))
                return;
        }
        path = ToNativePath(QDir::toNativeSeparators(folder));
        launchPath = folder + u'/' + FromNativePath(executable);
        placed = QFile::copy(QCoreApplication::applicationFilePath(), launchPath);
    }
    ~OddPlace() { QDir(top).removeRecursively(); }

    bool placed = false;
    QByteArray path;  // the folder that holds the executable
    QString launchPath;   // the executable

private:
    QString top;
};
#endif

struct PlaceCase {
    const char* what;
    std::vector<QByteArray> madeFolders;
    QByteArray executableName;
    bool mayBeUnknown;
};

TEST(ExeFolder, IsFoundWhereverTheExecutableLies) {
    const PlaceCase cases[] = {
#ifndef _WIN32
        {"a plain folder", {"game"}, "kvadrola", false},
        {"a folder named in Windows-1251", {"\xC8\xE3\xF0\xE0"}, "kvadrola", false},
        {"a folder named in UTF-8", {"\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0"}, "kvadrola", false},
        {"an executable named with a backslash", {"game"}, "kv\\adrola", false},
        // Longer than the kernel reports (PATH_MAX): known exactly or not at all.
        {"a path of more than 4096 bytes", std::vector<QByteArray>(18, QByteArray(250, 'd')), "kvadrola", true},
#else
        {"a plain folder", {"game"}, "kvadrola.exe", false},
        {"a folder named in Cyrillic", {"\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0"}, "kvadrola.exe", false},
        {"a folder named beyond U+FFFF", {"\xF0\x9F\x98\x80"}, "kvadrola.exe", false},
        {"a folder named with spaces and dots", {"my game. v2"}, "kvadrola.exe", false},
#endif
    };
    const QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const OddPlace place(base, c.madeFolders, c.executableName);
        ASSERT_TRUE(place.placed);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ExpectedFolderVariable), QString::fromLatin1(place.path.toHex()));
        if (c.mayBeUnknown)
            environment.insert(QString::fromLatin1(MayBeUnknownVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(place.launchPath, {QStringLiteral("--gtest_filter=ExeFolder.IsTheFolderOfThisExecutable")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
    }
}

}  // namespace
