// A screen reader follows the field: the field has the keyboard, and its
// accessible name says what is written on it, else what the player is asked
// to do. (Qt announces each change of the name; the screen-reader test hears
// it on the accessibility bus.)
#include "GameFixture.h"
#include "support/QtPrinting.h"

namespace {

class FieldSpeech : public ShownGameWindow {
protected:
    // The field's name after each step, each name once while it lasts.
    void listen() {
        const QString name = window->field().accessibleName();
        if (names.isEmpty() || names.constLast() != name)
            names.append(name);
    }

    void listenedTicks(int count) {
        for (int i = 0; i < count; ++i) {
            window->onTick();
            listen();
        }
    }

    QStringList names;
};

}  // namespace

TEST_F(FieldSpeech, TheFieldHasTheKeyboard) {
    EXPECT_EQ(window->field().focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(window->focusWidget(), &window->field());
}

TEST_F(FieldSpeech, AGameFromWelcomeToTheErrorInPixels) {
    listenedTicks(3);
    window->newGame();
    listen();
    listenedTicks(2);
    window->onFieldPressed();
    listen();
    listenedTicks(2);
    window->onFieldPressed();
    listen();
    const QString error = QString::number(played().error());
    listenedTicks(3);
    EXPECT_EQ(names, (QStringList{
                         QStringLiteral("Добро пожаловать в игру Квадрола"),
                         QStringLiteral("Вася! Запомните размер квадрата!"),
                         QStringLiteral("Вася! Укажите размер квадрата!"),
                         QStringLiteral("Увы! Вася, Вы проиграли! Ошибка %1 пикселов!").arg(error),
                     }));
}
