/*
 * Reports on two channels that the player's files cannot be kept; the shared text has no full
 * stop, so the standard error line adds its own.
 */
#include "app/NoFilesNotice.h"

#include "ui/Boxes.h"

#include <QCoreApplication>
#include <cstdio>

QString NoFilesMessage() {
    return QCoreApplication::translate("NoFilesNotice",
                                       "Нет папки, в которую можно записать файлы Программа.ini и История.txt. "
                                       "Игра продолжится, но настройки и история игр не будут сохранены");
}

void ShowNoFilesNotice() {
    std::fprintf(stderr, "%s.\n", NoFilesMessage().toUtf8().constData());
    ShowErrorReport(NoFilesMessage());
}
