#include "author/AuthorText.h"

#include <QStringList>

QString AuthorCredit() {
    return QStringLiteral("Авторы: команда «Квадрола»");
}

QString AuthorBiography() {
    const QStringList lines = {
        QStringLiteral("Мы — небольшая команда разработчиков. «Квадролу» мы собрали заново: "
                       "на C++20 и Qt 6, для Linux и Windows, с русским интерфейсом."),
        QString(),
        QStringLiteral("Нам нравятся маленькие программы, которые делают одно дело и делают его "
                       "честно. Игра проверяет глазомер, а мы проверяли её саму: такт таймера, "
                       "каждый пиксель на поле и каждый байт в файле истории."),
        QString(),
        QStringLiteral("Мы пишем тесты раньше, чем хвалимся, измеряем, прежде чем ускорять, и "
                       "стараемся, чтобы в нашем коде было удобно жить тем, кто придёт после нас."),
        QString(),
        QStringLiteral("Если вы нашли это окно, значит, вы внимательны не только к квадратам. "
                       "Спасибо, что играете!"),
    };
    return lines.join(QStringLiteral("\r\n"));
}
