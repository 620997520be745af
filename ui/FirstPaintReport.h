#pragma once
#include <QWidget>

// Start-up measurement hook for bench/startup: when the environment variable
// KVADROLA_REPORT_SHOWN is set, the window's first paint prints one line
// "shown <steady-clock nanoseconds> cpu <processor nanoseconds so far>" on
// stdout, right after the paint. In
// normal runs it is one environment look-up and nothing else.
void ReportFirstPaint(QWidget* window);
