#include "support/ShownPicture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>

void ExpectPictureShownOneToOne(const QWidget* picture, const QString& path) {
    QWidget* window = picture->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const qreal ratio = window->devicePixelRatioF();
    QString file = path;
    if (ratio == 2)
        file.insert(path.lastIndexOf(u'.'), QLatin1String("@2x"));
    else if (ratio != 1)
        GTEST_SKIP() << "no picture file is made for factor " << ratio;
    const QPoint at = picture->mapTo(window, QPoint(0, 0));
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), picture->width(), picture->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << file.toStdString();
    EXPECT_EQ(shown.width(), expected.width()) << file.toStdString();
    EXPECT_EQ(shown.height(), expected.height()) << file.toStdString();
    for (int y = 0; y < std::min(shown.height(), expected.height()); ++y)
        for (int x = 0; x < std::min(shown.width(), expected.width()); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                ADD_FAILURE() << file.toStdString() << " is not shown pixel for pixel: at " << x << ", " << y << " "
                              << std::hex << shown.pixel(x, y) << " instead of " << expected.pixel(x, y);
                return;
            }
}
