#include "app/GameIcon.h"

#include <QApplication>
#include <QIcon>

void InstallGameIcon() {
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/kvadrola-%1.png").arg(side), QSize(side, side));
    QApplication::setWindowIcon(icon);
}
