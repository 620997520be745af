#include "app/GameIcon.h"

#include "ui/ScreenPicture.h"

#include <QApplication>
#include <QIcon>

// Up to 64 pixels: every window hands each size to the window system when it
// is shown (a 256-pixel one alone is 256 KB, and made the splash late), while
// the desktop takes its large pictures from the icons installed with the game.
void InstallGameIcon() {
    Q_INIT_RESOURCE(icons);
    QIcon icon;
    // Read as the PNGs they are: QIcon::addFile would first load every image
    // format plugin there is to ask each whether it knows the file.
    for (const int side : {16, 32, 48, 64})
        icon.addPixmap(PngPixmap(QStringLiteral(":/icons/kvadrola-%1.png").arg(side)));
    QApplication::setWindowIcon(icon);
}
