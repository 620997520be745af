#pragma once
// Small journals and the figures they give, shared by the tests of
// the reading, the command line and the statistics window.
#include <QByteArray>
#include <QString>

#include "util/Cp1251.h"

namespace JournalFixtures {

inline const QString Header = QStringLiteral(
    "kind\tkey\truns\tgames\twins\twin_pct\tmean_abs_error\tmedian_abs_error\tearly\tlate\tmean_error\tbest_streak\n");

// Two players whose runs interleave, a name holding " :> ", a time written
// with dots, settings carried from one run into the next.
inline QByteArray InterleavedRuns() {
    return ToCp1251(
        QStringLiteral("   Параметры: dlina = 200; delta = 3; interval = 30\r\n"
                       "Аня :> нет :> 01.03.2024 10.00.00\r\n"
                       "   Победа!\r\n"
                       "   Победа!\r\n"
                       "Борис :> 02.03.2024 11:00:00\r\n"
                       "   Поражение! Ошибка 7 пикселов!\r\n"
                       "   Параметры: dlina = 150; delta = 5; interval = 50\r\n"
                       "Аня :> нет :> 02.03.2024 12:00:00\r\n"
                       "   Победа!\r\n"));
}

inline const QString InterleavedRunsFigures =
    Header + QStringLiteral(
                 "all\t*\t3\t4\t3\t75.0\t1.8\t0.0\t0\t1\t1.8\t2\n"
                 "player\tАня :> нет\t2\t3\t3\t100.0\t0.0\t0.0\t0\t0\t0.0\t3\n"
                 "player\tБорис\t1\t1\t0\t0.0\t7.0\t7.0\t0\t1\t7.0\t0\n"
                 "settings\t200/3/30\t0\t3\t2\t66.7\t2.3\t0.0\t0\t1\t2.3\t2\n"
                 "settings\t150/5/50\t0\t1\t1\t100.0\t0.0\t0.0\t0\t0\t0.0\t1\n"
                 "day\t2024-03-01\t0\t2\t2\t100.0\t0.0\t0.0\t0\t0\t0.0\t2\n"
                 "day\t2024-03-02\t0\t2\t1\t50.0\t3.5\t3.5\t0\t1\t3.5\t1\n"
                 "note\tunreadable_lines\t0\tfirst_at\t0\n");

}  // namespace JournalFixtures
