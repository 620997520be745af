#pragma once
// Small journals and the figures they give, shared by the tests of
// the reading, the command line and the statistics window.
#include <QByteArray>
#include <QString>

#include "model/StatisticsTable.h"
#include "util/Cp1251.h"

namespace JournalFixtures {

inline const QString Header = StatisticsTableHeader();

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

// Games whose figures differ from one another in every row that shows them
// (the summary of all games, the table by settings), so that a figure shown
// in another's place is seen: two players, two settings, a streak that runs
// on into the next run, a run without games, means rounded half away from zero.
inline QByteArray DistinctFigures() {
    return ToCp1251(
        QStringLiteral("Аня :> 01.05.2024 10:00:00\r\n"
                       "   Параметры: dlina = 150; delta = 5; interval = 50\r\n"
                       "   Поражение! Ошибка -3 пикселов!\r\n"
                       "   Победа!\r\n"
                       "   Победа!\r\n"
                       "   Поражение! Ошибка 12 пикселов!\r\n"
                       "   Победа!\r\n"
                       "Борис :> 01.05.2024 11:00:00\r\n"
                       "   Поражение! Ошибка -6 пикселов!\r\n"
                       "Аня :> 02.05.2024 10:00:00\r\n"
                       "   Параметры: dlina = 200; delta = 3; interval = 30\r\n"
                       "   Победа!\r\n"
                       "   Победа!\r\n"
                       "   Поражение! Ошибка -7 пикселов!\r\n"
                       "Аня :> 02.05.2024 12:00:00\r\n"));
}

inline const QString DistinctFiguresTable = Header + QStringLiteral(
                                                         "all\t*\t4\t9\t5\t55.6\t3.1\t0.0\t3\t1\t-0.4\t2\n"
                                                         "player\tАня\t3\t8\t5\t62.5\t2.8\t0.0\t2\t1\t0.3\t3\n"
                                                         "player\tБорис\t1\t1\t0\t0.0\t6.0\t6.0\t1\t0\t-6.0\t0\n"
                                                         "settings\t150/5/50\t0\t6\t3\t50.0\t3.5\t1.5\t2\t1\t0.5\t2\n"
                                                         "settings\t200/3/30\t0\t3\t2\t66.7\t2.3\t0.0\t1\t0\t-2.3\t2\n"
                                                         "day\t2024-05-01\t0\t6\t3\t50.0\t3.5\t1.5\t2\t1\t0.5\t2\n"
                                                         "day\t2024-05-02\t0\t3\t2\t66.7\t2.3\t0.0\t1\t0\t-2.3\t2\n"
                                                         "note\tunreadable_lines\t0\tfirst_at\t0\n");

}  // namespace JournalFixtures
