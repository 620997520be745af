/*
 * Supplies the author window's two texts, translated at each call, so a translator must be
 * installed before the window asks for them. Both use the context "AuthorWindow", the one that
 * tr() uses inside the class of that name.
 */
#include "author/AuthorText.h"

#include <QCoreApplication>
#include <QStringList>

QString AuthorWindowCaption() {
    return QCoreApplication::translate("AuthorWindow", "Авторы: команда «Квадрола»", "the author window's caption");
}

// The empty strings in the list become blank lines: joining puts CR LF on both sides of them, so
// two paragraphs are separated by two line breaks.
QString AuthorBiography() {
    const QStringList lines = {
        QCoreApplication::translate("AuthorWindow",
                                    "Мы — небольшая команда разработчиков. «Квадролу» мы собрали заново: "
                                    "на C++20 и Qt 6, для Linux и Windows, с русским интерфейсом."),
        QString(),
        QCoreApplication::translate("AuthorWindow",
                                    "Нам нравятся маленькие программы, которые делают одно дело и делают его "
                                    "честно. Игра проверяет глазомер, а мы проверяли её саму: такт таймера, "
                                    "каждый пиксель на поле и каждый байт в файле истории."),
        QString(),
        QCoreApplication::translate("AuthorWindow",
                                    "Мы пишем тесты раньше, чем хвалимся, измеряем, прежде чем ускорять, и "
                                    "стараемся, чтобы в нашем коде было удобно жить тем, кто придёт после нас."),
        QString(),
        QCoreApplication::translate("AuthorWindow",
                                    "Если вы нашли это окно, значит, вы внимательны не только к квадратам. "
                                    "Спасибо, что играете!"),
    };
    // The separator goes only between items, so the text doesn't end with a line break.
    return lines.join(QStringLiteral("\r\n"));
}
