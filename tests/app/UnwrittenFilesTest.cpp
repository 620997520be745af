// One of the player's files held by another process while the game writes
// it: the game says so once in a box and writes what waited once it is free.
#include "app/Program.h"
#include "app/UnwrittenFilesNotice.h"
#include "dialogs/SettingsDialog.h"
#include "model/GameTitle.h"
#include "storage/JournalLines.h"
#include "support/Modal.h"
#include "support/RunEvents.h"
#include "support/TempFolder.h"
#include "util/Cp1251.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QMessageBox>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Another process's lock on the file, as far as the game can tell: a lock of
// an open file of our own, which the game's own opening does not share.
class ForeignLock {
public:
    explicit ForeignLock(const QString& path) : fd(open(path.toUtf8().constData(), O_RDONLY | O_CLOEXEC)) {}
    ~ForeignLock() { release(); }
    bool holds() { return fd >= 0 && flock(fd, LOCK_SH | LOCK_NB) == 0; }
    void release() {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }

private:
    int fd;
};

}  // namespace

TEST(UnwrittenFiles, EachHeldFileIsReportedOnceAndWrittenWhenFree) {
    TempFolder folder;
    const QString journal = QStringLiteral("История.txt");
    const QString settings = QStringLiteral("Программа.ini");
    Program program(folder.path());
    SettingsDialog& dialog = program.settingsDialog();
    const char* edits[] = {"squareSizeEdit", "frameWidthEdit", "tickIntervalEdit"};
    const QString values[] = {QStringLiteral("222"), QStringLiteral("7"), QStringLiteral("70")};
    for (int field = 0; field < 3; ++field)
        dialog.findChild<QLineEdit*>(edits[field])->setText(values[field]);
    ForeignLock journalLock(folder.file(journal));
    ForeignLock settingsLock(folder.file(settings));
    ASSERT_TRUE(journalLock.holds() && settingsLock.holds());

    QStringList shown;
    const auto answerBoxes = [&] {
        AnswerNextModal([&](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                EXPECT_EQ(box->windowTitle(), GameTitle());
                shown.append(box->text());
            }
            window->close();
        });
    };
    answerBoxes();
    dialog.apply();
    ASSERT_TRUE(RunEventsUntil([&] { return !shown.isEmpty(); }));
    answerBoxes();
    ASSERT_TRUE(RunEventsUntil([&] { return shown.size() == 2; }));
    // Applied again while both are still held: nothing more is said.
    dialog.apply();
    RunEventsFor(2500);
    shown.sort();
    EXPECT_EQ(shown, QStringList({JournalUnwrittenMessage() + '.', SettingsUnwrittenMessage() + '.'}));
    EXPECT_EQ(folder.read(journal), QByteArray());

    journalLock.release();
    settingsLock.release();
    const QByteArray line = ToCp1251(JournalLineText(SettingsApplied{{222, 7, 70}}, {}, ':')) + "\r\n";
    ASSERT_TRUE(RunEventsUntil([&] { return folder.read(journal) == line + line; }));
    ASSERT_TRUE(
        RunEventsUntil([&] { return folder.read(settings).contains("dlina=222\r\ndelta=7\r\ninterval=70\r\n"); }));
    EXPECT_EQ(shown.size(), 2);
}
