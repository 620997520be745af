// The name prompt and its field, played as the player plays them.
#include "DialogDriving.h"
#include "dialogs/NamePrompt.h"
#include "support/Modal.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The display of that many empty positions; a field with no text shows 18 of them.
QString Unfilled(int count) {
    return QString(count, QLatin1Char('_'));
}

// How the same empty positions read through value(): as blanks, so its length stays 18 whatever is
// filled.
QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// Finds the fields by their class, so other kinds of edit in the dialog would not be counted.
QList<NameField*> Fields(QDialog* dialog) {
    return dialog->findChildren<NameField*>();
}

// Compares the whole caption and gives null when no button has it.
QPushButton* Button(QDialog* dialog, const QString& caption) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Ends the dialog without accepting, which lets the blocked AskPlayerName() return.
void Cancel(QDialog* dialog) {
    QTest::mouseClick(Button(dialog, QStringLiteral("Отмена")), Qt::LeftButton);
}

// `answer` is set up first, since AskPlayerName() blocks until the dialog is closed. It therefore
// has to close the dialog on its own.
QString AskName(std::function<void(QDialog*)> answer) {
    AnswerNextModal([answer](QWidget* modal) { answer(qobject_cast<QDialog*>(modal)); });
    return AskPlayerName();
}

}  // namespace

TEST(NameField, TextTakesTheShapeOfTheMask) {
    // `shown` and `read` differ at each "_": the one inside "a_b c" was given as text, yet it
    // reads as a blank just as an unfilled position does. The 22 letters of the third case are cut
    // to 18.
    const struct {
        QString set;
        QString shown;
        QString read;
    } cases[] = {
        {QString(), Unfilled(18), Blanks(18)},
        {QStringLiteral("иВАН"), QStringLiteral("Иван") + Unfilled(14), QStringLiteral("Иван") + Blanks(14)},
        {QStringLiteral("абвгдеёжзийклмнопрстуф"), QStringLiteral("Абвгдеёжзийклмнопр"),
         QStringLiteral("Абвгдеёжзийклмнопр")},
        {QStringLiteral("a_b c"), QStringLiteral("A_b c") + Unfilled(13), QStringLiteral("A b c") + Blanks(13)},
    };
    for (const auto& c : cases) {
        NameField field;
        field.setText(c.set);
        EXPECT_EQ(field.displayText(), c.shown) << c.set.toStdString();
        EXPECT_EQ(field.value(), c.read) << c.set.toStdString();
    }
}

// Editing follows Qt's masked field: a typed character takes the place of the
// one at the caret, a deleted one leaves its position unfilled.
TEST(NameField, EditingKeepsEveryPosition) {
    // Position 5 of the full field holds "е", so "ю" replaces it and its neighbours stay. At 18
    // the caret is behind the last position and there is nothing to replace. Deleting at 0 moves
    // no letter: 1 unfilled, "ван" and 14 unfilled make 18 again.
    const struct {
        const char* name;
        QString start;
        int caret;
        std::function<void(NameField&)> edit;
        QString shown;
    } cases[] = {
        {"typing into a full field overwrites at the caret", QStringLiteral("абвгдежзийклмнопрс"), 5,
         [](NameField& f) { TypeText(&f, QStringLiteral("ю")); }, QStringLiteral("Абвгдюжзийклмнопрс")},
        {"a 19th character is refused", QStringLiteral("абвгдежзийклмнопрс"), 18,
         [](NameField& f) { TypeText(&f, QStringLiteral("ю")); }, QStringLiteral("Абвгдежзийклмнопрс")},
        {"backspace", QStringLiteral("иван"), 4, [](NameField& f) { QTest::keyClick(&f, Qt::Key_Backspace); },
         QStringLiteral("Ива") + Unfilled(15)},
        {"delete at the start leaves the first position unfilled", QStringLiteral("иван"), 0,
         [](NameField& f) { QTest::keyClick(&f, Qt::Key_Delete); }, Unfilled(1) + QStringLiteral("ван") + Unfilled(14)},
        {"pasting more than fits keeps what fits", QString(), 0,
         [](NameField& f) { f.insert(QStringLiteral("абвгдежзийклмнопрстуфхцч")); },
         QStringLiteral("Абвгдежзийклмнопрс")},
        {"select all and type", QStringLiteral("иван"), 0,
         [](NameField& f) {
             // The first letter typed replaces the selection and lands in position 0, which gives
             // the upper-case "П".
             f.selectAll();
             TypeText(&f, QStringLiteral("пётр"));
         },
         QStringLiteral("Пётр") + Unfilled(14)},
        {"clearing", QStringLiteral("иван"), 0, [](NameField& f) { f.clear(); }, Unfilled(18)},
    };
    for (const auto& c : cases) {
        NameField field;
        field.setText(c.start);
        // Has to follow setText(), which moves the caret to the end of the text.
        field.setCursorPosition(c.caret);
        c.edit(field);
        EXPECT_EQ(field.displayText(), c.shown) << c.name;
    }
}

// However the caret is put into the unfilled end of the name field, typing
// goes on from the first unfilled position: nothing typed is lost, and the
// first letter of an empty field is in upper case.
TEST(NameField, TypingAfterAMoveIntoTheUnfilledEnd) {
    // Makes a click at the given distance from the left edge; 10 is about half of the field's 21
    // pixels. `x` is captured by value because the returned lambda outlives this call.
    const auto clickAt = [](int x) {
        return [x](NameField& f) { QTest::mouseClick(&f, Qt::LeftButton, {}, {x, 10}); };
    };
    const auto key = [](Qt::Key k) { return [k](NameField& f) { QTest::keyClick(&f, k); }; };
    // `caret` is the first unfilled position: 0 in an empty field, 4 behind "Пётр". Letters typed
    // there follow in lower case, hence "Пётриван". In the last case the click is before the first
    // letter, so the four letters typed overwrite the four that were there.
    const struct {
        const char* name;
        QString start;
        std::function<void(NameField&)> move;
        int caret;     // after the move
        QString read;  // the name after typing "иван"
    } cases[] = {
        {"click 150 px in", QString(), clickAt(150), 0, QStringLiteral("Иван")},
        {"click 60 px in", QString(), clickAt(60), 0, QStringLiteral("Иван")},
        {"End", QString(), key(Qt::Key_End), 0, QStringLiteral("Иван")},
        {"Right", QString(), key(Qt::Key_Right), 0, QStringLiteral("Иван")},
        {"click behind a name", QStringLiteral("пётр"), clickAt(150), 4, QStringLiteral("Пётриван")},
        {"End behind a name", QStringLiteral("пётр"), key(Qt::Key_End), 4, QStringLiteral("Пётриван")},
        {"double click", QString(),
         [](NameField& f) {
             QTest::mouseDClick(&f, Qt::LeftButton, {}, {150, 10});
         },
         0, QStringLiteral("Иван")},
        {"selecting in the unfilled end", QString(),
         [](NameField& f) {
             // A drag from 60 to 150 pixels, over unfilled positions only. It must leave no
             // selection and bring the caret back to 0.
             QTest::mousePress(&f, Qt::LeftButton, {}, {60, 10});
             QTest::mouseMove(&f, {150, 10});
             QTest::mouseRelease(&f, Qt::LeftButton, {}, {150, 10});
         },
         0, QStringLiteral("Иван")},
        {"a click inside the name stays there", QStringLiteral("пётр"), clickAt(1), 0, QStringLiteral("Иван")},
    };
    for (const auto& c : cases) {
        NameField field;
        field.setText(c.start);
        // The size the field has in the prompt, so that the pixel distances above mean the same
        // there.
        field.resize(200, 21);
        field.show();
        // The mouse events need a window that is really on screen, so the test goes no further
        // without one.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
        c.move(field);
        // A selection left over would be replaced by the first letter typed, which would hide a
        // wrong caret.
        EXPECT_FALSE(field.hasSelectedText()) << c.name;
        EXPECT_EQ(field.cursorPosition(), c.caret) << c.name;
        TypeText(&field, QStringLiteral("иван"));
        // Trimmed, because value() pads the name with blanks to 18 positions.
        EXPECT_EQ(field.value().trimmed(), c.read) << c.name;
    }
}

// A blank character typed first is a position typed: the next letter goes
// behind it, in lower case.
TEST(NameField, TypedBlankCharacterKeepsItsPlace) {
    NameField field;
    // The "_" uses up the upper-case first position, so "и" goes to the second and stays small.
    // Two positions typed and 16 left make 18.
    TypeText(&field, QStringLiteral("_и"));
    EXPECT_EQ(field.value(), QStringLiteral(" и") + Blanks(16));
}

// A character beyond the 16-bit range is taken whole or not at all: never
// one half of it in the last position.
TEST(NameField, CharacterOutsideTheBasicPlaneIsNeverCut) {
    // One character to the user, but two UTF-16 units in a QString: a surrogate pair.
    const QString emoji = QStringLiteral("\U0001F600");
    // Room for the whole pair in an empty field, exactly enough room behind 16 letters, and a
    // single position behind 17, where only the first half would fit.
    for (int before : {0, 16, 17}) {
        NameField field;
        field.setText(QString(before, QChar(0x0430)));
        field.setCursorPosition(before);
        // Sends both units as the text of one key event, the way a single typed character arrives.
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, emoji, Qt::NoModifier);
        const QString read = field.value();
        // Neither half may turn up, so the field is expected to turn the character away even where
        // both halves would fit.
        for (QChar ch : read)
            EXPECT_FALSE(ch.isSurrogate()) << "after " << before;
        // Whatever was refused, the value keeps its full length of 18.
        EXPECT_EQ(read.size(), 18) << "after " << before;
    }
}

TEST(NamePrompt, LaidOutFromTheTextSizes) {
    const QString name = AskName([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ввод имени"));
        // Height: margin 8, label 13, gap 8, field 21, gap 8, buttons 25, margin 8, together 91.
        // Width: 200 for the field and 8 on each side, together 216.
        EXPECT_EQ(dialog->size(), QSize(216, 91));
        auto* label = dialog->findChild<QLabel*>();
        EXPECT_EQ(label->text(), QStringLiteral("В поле ввода введите Ваше имя:"));
        EXPECT_EQ(label->pos(), QPoint(8, 8));
        EXPECT_EQ(label->height(), 13);
        // Shows that the field's width of 200 does not come from this shorter prompt.
        EXPECT_LT(label->width(), 200);
        ASSERT_EQ(Fields(dialog).size(), 1);
        NameField* field = Fields(dialog)[0];
        // Starts 8 pixels below the label: 8 + 13 + 8 = 29. The buttons follow 8 below the field:
        // 29 + 21 + 8 = 58.
        EXPECT_EQ(field->geometry(), QRect(8, 29, 200, 21));
        EXPECT_EQ(field->displayText(), Unfilled(18));
        EXPECT_EQ(dialog->focusWidget(), field);
        EXPECT_FALSE(field->hasSelectedText()) << "the 18 \"_\" are in sight";
        // With nothing selected and the caret at 0, the first letter typed takes the upper-case
        // position.
        EXPECT_EQ(field->cursorPosition(), 0);
        QPushButton* ok = Button(dialog, QStringLiteral("OK"));
        // Both buttons with their gap are 158 wide and centred: (216 - 158) / 2 = 29, and the
        // second starts at 29 + 75 + 8 = 112.
        EXPECT_EQ(ok->geometry(), QRect(29, 58, 75, 25));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(Button(dialog, QStringLiteral("Отмена"))->geometry(), QRect(112, 58, 75, 25));
        Cancel(dialog);
    });
    EXPECT_EQ(name, QString());
}

// A screen reader names the edit by its prompt and knows the prompt as its label.
TEST(NamePrompt, TheEditIsLabelledByItsPrompt) {
    AskName([](QDialog* dialog) {
        auto* label = dialog->findChild<QLabel*>();
        // value(0) gives null when there is no field, which the next line reports; [0] would read
        // past the end of an empty list.
        NameField* field = Fields(dialog).value(0);
        ASSERT_NE(field, nullptr);
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(QAccessible::Name), QStringLiteral("В поле ввода введите Ваше имя:"));
        // Checks the relation and not just the name: exactly one label is tied to the edit, and it
        // is the QLabel on screen.
        const auto labels = edit->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object(), label);
        Cancel(dialog);
    });
}

TEST(NamePrompt, TypedNameTakesTheMaskCases) {
    // The mask sets the letter case by position, and blanks at the ends are trimmed afterwards. In
    // " иван" the blank takes the upper-case position, so the name comes back as "иван". "_и_в"
    // reads as " и в" before trimming.
    const struct {
        QString typed;
        QString name;
    } cases[] = {
        {QStringLiteral("иВАН"), QStringLiteral("Иван")},
        {QStringLiteral(" иван"), QStringLiteral("иван")},
        {QStringLiteral("ёЖИК"), QStringLiteral("Ёжик")},
        {QStringLiteral("jOHN sMITH"), QStringLiteral("John smith")},
        {QStringLiteral("_и_в"), QStringLiteral("и в")},
        // The 19th character does not fit.
        {QStringLiteral("абвгдежзийклмнопрст"), QStringLiteral("Абвгдежзийклмнопрс")},
        // Nothing typed reads as 18 blanks: accepted, and the name is empty.
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        // Made anew for each case and alive while the dialog is open; it has to stay empty even
        // when nothing was typed.
        MessageBoxWatch watch;
        const QString name = AskName([&](QDialog* dialog) {
            TypeText(Fields(dialog)[0], c.typed);
            // Return in the field accepts the dialog through its default button, OK.
            QTest::keyClick(Fields(dialog)[0], Qt::Key_Return);
        });
        EXPECT_EQ(name, c.name) << c.typed.toStdString();
        EXPECT_TRUE(watch.boxes.isEmpty()) << c.typed.toStdString();
    }
}

// Wherever the player clicks into the empty field, the name typed next is
// kept whole, its first letter in upper case.
TEST(NamePrompt, ClickIntoTheFieldBeforeTyping) {
    // Two places in the unfilled end and one near the left edge; after each click typing has to
    // start at position 0.
    for (int x : {150, 60, 3}) {
        const QString name = AskName([x](QDialog* dialog) {
            QTest::mouseClick(Fields(dialog)[0], Qt::LeftButton, {}, {x, 10});
            TypeText(Fields(dialog)[0], QStringLiteral("иван"));
            QTest::keyClick(Fields(dialog)[0], Qt::Key_Return);
        });
        EXPECT_EQ(name, QStringLiteral("Иван")) << x << " px in";
    }
}

TEST(NamePrompt, NotAcceptedGivesEmpty) {
    // Both endings have to give the same empty name as far as the caller can tell.
    const std::function<void(QDialog*)> endings[] = {
        [](QDialog* dialog) { Cancel(dialog); },
        [](QDialog* dialog) { dialog->close(); },  // the title bar's close button, Alt+F4
    };
    for (const auto& end : endings) {
        const QString name = AskName([&](QDialog* dialog) {
            // Typed so that an empty result proves the name was thrown away on leaving.
            TypeText(Fields(dialog)[0], QStringLiteral("иван"));
            // Esc is sent first and must not close the dialog; only the ending under test may do
            // that.
            QTest::keyClick(Fields(dialog)[0], Qt::Key_Escape);
            EXPECT_TRUE(dialog->isVisible()) << "Esc closed the dialog";
            end(dialog);
        });
        EXPECT_EQ(name, QString());
    }
}

TEST(NamePrompt, CallWhileOpenIsRefused) {
    const QString name = AskName([](QDialog* dialog) {
        // The outer field holds a name, so the empty string returned next cannot be confused with
        // it.
        TypeText(Fields(dialog)[0], QStringLiteral("иван"));
        // No handler is set for this inner call: it has to return at once, without opening a
        // second dialog that nobody would answer.
        EXPECT_EQ(AskPlayerName(), QString());
        // The outer dialog is still the active one after the refused call.
        EXPECT_EQ(ActiveModal(), dialog);
        Cancel(dialog);
    });
    EXPECT_EQ(name, QString());
    // Closed, the guard lets the next call through.
    EXPECT_EQ(AskName([](QDialog* dialog) {
                  TypeText(Fields(dialog)[0], QStringLiteral("ольга"));
                  // Accepts this time. The name coming back shows that cancelling the earlier
                  // dialog has released the guard.
                  QTest::keyClick(Fields(dialog)[0], Qt::Key_Return);
              }),
              QStringLiteral("Ольга"));
}
