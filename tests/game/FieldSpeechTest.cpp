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
    void Listen() {
        const QString name = Window->field().accessibleName();
        if (Names.isEmpty() || Names.constLast() != name)
            Names.append(name);
    }

    void ListenedTicks(int count) {
        for (int i = 0; i < count; ++i) {
            Window->onTick();
            Listen();
        }
    }

    QStringList Names;
};

}  // namespace

TEST_F(FieldSpeech, TheFieldHasTheKeyboard) {
    EXPECT_EQ(Window->field().focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(Window->focusWidget(), &Window->field());
}

TEST_F(FieldSpeech, AGameFromWelcomeToTheErrorInPixels) {
    ListenedTicks(3);
    Window->newGame();
    Listen();
    ListenedTicks(2);
    Window->onFieldPressed();
    Listen();
    ListenedTicks(2);
    Window->onFieldPressed();
    Listen();
    const QString error = QString::number(Played().redSize());
    ListenedTicks(3);
    EXPECT_EQ(Names, (QStringList{
                         QStringLiteral("Добро пожаловать в игру Квадрола"),
                         QStringLiteral("Вася! Запомните размер квадрата!"),
                         QStringLiteral("Вася! Укажите размер квадрата!"),
                         QStringLiteral("Увы! Вася, Вы проиграли! Ошибка %1 пикселов!").arg(error),
                     }));
}
