// The field as the window system shows it on a screen of any density: the
// suite runs it at factor 1, and the high-density phase under an X server at
// the factors it sets with QT_SCALE_FACTOR (2 and 1.5).
#include "GameFixture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <vector>

namespace {

const QRgb Blue = qRgb(0, 0, 255);

// The lengths of the blue runs along a line of pixels.
template <class PixelAt>
std::vector<int> BlueRuns(int length, PixelAt pixelAt) {
    std::vector<int> runs;
    for (int i = 0, run = 0; i <= length; ++i) {
        if (i < length && pixelAt(i) == Blue) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

class HighDensity : public ShownGameWindow {
protected:
    qreal ratio() const { return window->devicePixelRatioF(); }

    // What the window system shows of the field, in device pixels.
    QImage fieldOnScreen() {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        const FieldView& field = window->field();
        const QPoint at = field.mapTo(window.get(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), at.x(), at.y(), field.width(), field.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

TEST_F(HighDensity, EverySideOfTheFrameIsEquallyWide) {
    for (const qint32 frameWidth : {1, 2, 5, 7}) {
        settings = {150, frameWidth, 50};
        window->newGame();
        window->onTick();
        const QImage shown = fieldOnScreen();
        const int middle = shown.width() / 2;
        const int side = int(std::lround(frameWidth * ratio()));
        const std::vector<int> expected{side, side};
        EXPECT_EQ(BlueRuns(shown.width(), [&](int x) { return shown.pixel(x, middle); }), expected)
            << "frame " << frameWidth << ", middle row";
        EXPECT_EQ(BlueRuns(shown.height(), [&](int y) { return shown.pixel(middle, y); }), expected)
            << "frame " << frameWidth << ", middle column";
    }
}

// Text drawn at 1x and enlarged shows every pixel as a block of identical
// device pixels; at the device's resolution the strokes have finer edges.
TEST_F(HighDensity, TextsAreDrawnAtTheDevicesResolution) {
    const int factor = int(ratio());
    ASSERT_TRUE(factor >= 2 && factor == ratio()) << "enlarged text shows as blocks at whole factors from 2 only";
    window->onTick();  // the welcome screen
    const QImage shown = fieldOnScreen();
    int finer = 0;
    for (int y = 0; y + factor <= 60 * factor; y += factor) {
        for (int x = 0; x + factor <= shown.width(); x += factor) {
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    finer += shown.pixel(x + dx, y + dy) != shown.pixel(x, y);
        }
    }
    EXPECT_GT(finer, 100);
}

// The window holds the device's pixels for its whole size, read from the X server.
TEST_F(HighDensity, TheWindowIsItsSizeInDevicePixels) {
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb")) << "the window's size is read from an X server";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    ASSERT_TRUE(info.waitForFinished(10000));
    const QString answer = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto size = [&](const char* name) {
        return QRegularExpression(QStringLiteral("%1: (\\d+)").arg(QLatin1String(name)))
            .match(answer)
            .captured(1)
            .toInt();
    };
    EXPECT_EQ(size("Width"), std::lround(window->width() * ratio())) << answer.toStdString();
    EXPECT_EQ(size("Height"), std::lround(window->height() * ratio())) << answer.toStdString();
}
