/*
 * Each file's failed-write signal is tied here to an error box with that file's own text. The
 * connections are queued, so the box opens from the event loop. The text is looked up when the box
 * is shown, not when the connection is made.
 */
#include "app/UnwrittenFilesNotice.h"

#include "storage/Journal.h"
#include "storage/SettingsFile.h"
#include "ui/Boxes.h"

#include <QCoreApplication>

QString JournalUnwrittenMessage() {
    return QCoreApplication::translate(
        "UnwrittenFilesNotice",
        "Файл История.txt занят другой программой или закрыт для записи. Игра продолжится: строки истории игр "
        "будут дописаны в него, как только он освободится, а если закрыть игру раньше, они пропадут");
}

QString SettingsUnwrittenMessage() {
    return QCoreApplication::translate(
        "UnwrittenFilesNotice",
        "Файл Программа.ini занят другой программой или закрыт для записи. Новые настройки действуют и будут "
        "сохранены в нём, как только он освободится, а если закрыть игру раньше, они пропадут");
}

// Call it once per context: a second call would connect again and show each notice twice. The
// connections end when the context is destroyed.
void ReportUnwrittenFiles(QObject* context, const SettingsFile& settingsFile, const Journal& journal) {
    // Queued: the box's own loop must not run inside the write that failed.
    QObject::connect(
        &journal.writing(), &DeferredWrite::failed, context, [] { ShowErrorReport(JournalUnwrittenMessage()); },
        Qt::QueuedConnection);
    QObject::connect(
        &settingsFile.writing(), &DeferredWrite::failed, context, [] { ShowErrorReport(SettingsUnwrittenMessage()); },
        Qt::QueuedConnection);
}
