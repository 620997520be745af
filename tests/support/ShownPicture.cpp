/*
 * Checks a label's picture against its file in two stages: first the size and ratio of the pixmap
 * the label holds, then the pixels grabbed from the screen at the label's place in its window.
 * Both images are brought to RGB32, so that their pixels compare as plain numbers.
 */
#include "support/ShownPicture.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>

void ExpectPictureShownOneToOne(const QLabel* picture, const QString& path) {
    QWidget* window = picture->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const qreal ratio = window->devicePixelRatioF();
    QString file = path;
    if (ratio > 1)
        file.insert(path.lastIndexOf(u'.'), QLatin1String("@2x"));
    QImage expected = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << file.toStdString();
    // Between the files' factors the 2x picture is brought to the device's size.
    if (ratio > 1 && ratio != 2)
        expected = expected.scaled((QSizeF(expected.size()) / 2 * ratio).toSize(), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    // The label holds the device's pixels at the device's ratio, so that it
    // shows them one to one rather than scaling them as it paints.
    EXPECT_EQ(picture->pixmap().width(), expected.width()) << file.toStdString();
    EXPECT_EQ(picture->pixmap().height(), expected.height()) << file.toStdString();
    EXPECT_EQ(picture->pixmap().devicePixelRatio(), ratio) << file.toStdString();
    const QPoint at = picture->mapTo(window, QPoint(0, 0));
    // The place and size are given in logical pixels, but the grab comes in device pixels: 100
    // across at factor 1.5 gives 150.
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), at.x(), at.y(), picture->width(), picture->height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.width(), expected.width()) << file.toStdString();
    EXPECT_EQ(shown.height(), expected.height()) << file.toStdString();
    // The size checks above do not end the function, so the loops keep to the smaller of the two
    // pictures.
    for (int y = 0; y < std::min(shown.height(), expected.height()); ++y)
        for (int x = 0; x < std::min(shown.width(), expected.width()); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                ADD_FAILURE() << file.toStdString() << " is not shown pixel for pixel: at " << x << ", " << y << " "
                              << std::hex << shown.pixel(x, y) << " instead of " << expected.pixel(x, y);
                // The first difference ends the comparison, or one shifted picture would report
                // thousands of pixels.
                return;
            }
}
