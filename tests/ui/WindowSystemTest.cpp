// The game clock's period restarts only when its value changes.
#include "ui/WindowSystem.h"

#include <gtest/gtest.h>
#include <QThread>
#include <QTimer>

TEST(SetTimerPeriod, RestartsThePeriodOnlyWhenTheValueChanges) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);  // as the game clock; a coarse one may be set 5 % early
    timer.start(1000);
    QThread::msleep(200);
    SetTimerPeriod(timer, 1000);
    EXPECT_LE(timer.remainingTime(), 800) << "the same period must not start again";
    SetTimerPeriod(timer, 2000);
    EXPECT_GT(timer.remainingTime(), 1000) << "a new period starts at once";
    SetTimerPeriod(timer, 0);
    EXPECT_EQ(timer.interval(), 1) << "a period of 0 or less runs as 1 ms";
    SetTimerPeriod(timer, -5);
    EXPECT_EQ(timer.interval(), 1);
}
