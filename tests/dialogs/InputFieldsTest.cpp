/*
 * Tests the general input dialog, opened by InputFields(), and the name prompt, opened by
 * AskPlayerName(). Both calls block while their dialog is open, so each test passes in a lambda
 * that plays the user; Ask() and AskName() set it up before making the call, and the lambda has to
 * end the dialog itself. The checks on layout and widgets run inside the lambda, while those on
 * the returned values follow after the dialog has closed. Where a message box matters, a
 * MessageBoxWatch records it.
 */
#include "DialogDriving.h"
#include "dialogs/InputField.h"
#include "dialogs/InputFields.h"
#include "support/Modal.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

// What an empty field with the name mask displays: one "_" for each of its 18 positions.
const QString Unfilled18 = QString(18, QLatin1Char('_'));

// The tests index this list by field number, so they rely on the fields being found in the order
// of their prompts.
QList<InputField*> Fields(QDialog* dialog) {
    return dialog->findChildren<InputField*>();
}

// Compares the whole caption and gives null when there is no such button. An empty caption finds
// an extra button that was given no caption.
QPushButton* Button(QDialog* dialog, const QString& caption) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// Ends the dialog as a user would, which lets the blocked call return.
void Cancel(QDialog* dialog) {
    QTest::mouseClick(Button(dialog, QStringLiteral("Отмена")), Qt::LeftButton);
}

// Runs the request; `answer` plays the user while the dialog is open.
QStringList Ask(const InputRequest& request, std::function<void(QDialog*)> answer,
                QStringList results = {QStringLiteral("stale")}) {
    // `results` comes in with an old entry, so a test can see that the call replaces what the list
    // held: a cancelled dialog has to leave it empty, not "stale".
    AnswerNextModal([answer](QWidget* modal) { answer(qobject_cast<QDialog*>(modal)); });
    InputFields(request, results);
    return results;
}

// The handler is set first because AskPlayerName() returns only after the dialog is closed.
QString AskName(std::function<void(QDialog*)> answer) {
    AnswerNextModal([answer](QWidget* modal) { answer(qobject_cast<QDialog*>(modal)); });
    return AskPlayerName();
}

}  // namespace

TEST(NamePrompt, LaidOutFromTheTextSizes) {
    const QString name = AskName([](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ввод имени"));
        // Height: margin 8, label 13, gap 8, field 21, gap 8, buttons 25, margin 8, together 91.
        // Width: 8 + 200 + 8 = 216.
        EXPECT_EQ(dialog->size(), QSize(216, 91));
        auto* label = dialog->findChild<QLabel*>();
        EXPECT_EQ(label->text(), QStringLiteral("В поле ввода введите Ваше имя:"));
        EXPECT_EQ(label->pos(), QPoint(8, 8));
        EXPECT_EQ(label->height(), 13);
        // The prompt is narrower than the field, so the field's 200 pixels below are its least
        // width and not taken from the label.
        EXPECT_LT(label->width(), 200);
        ASSERT_EQ(Fields(dialog).size(), 1);
        InputField* field = Fields(dialog)[0];
        EXPECT_EQ(field->geometry(), QRect(8, 29, 200, 21));
        EXPECT_EQ(field->displayText(), Unfilled18);
        EXPECT_EQ(dialog->focusWidget(), field);
        EXPECT_FALSE(field->hasSelectedText()) << "the 18 \"_\" are in sight";
        EXPECT_EQ(field->cursorPosition(), 0);
        QPushButton* ok = Button(dialog, QStringLiteral("OK"));
        // The two buttons and their gap take 75 + 8 + 75 = 158 pixels and are centred: (216 - 158)
        // / 2 = 29 for OK, and 29 + 75 + 8 = 112 for the other.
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
        // value(0) gives null for an empty list, where [0] would be out of range; the ASSERT after
        // it then reports the missing field.
        InputField* field = Fields(dialog).value(0);
        ASSERT_NE(field, nullptr);
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(QAccessible::Name), QStringLiteral("В поле ввода введите Ваше имя:"));
        const auto labels = edit->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object(), label);
        Cancel(dialog);
    });
}

TEST(NamePrompt, TypedNameTakesTheMaskCases) {
    // The result is the masked text with the blanks at its ends removed. For " иван" the blank
    // takes the upper-case first position, the letters fall into lower-case ones, and trimming
    // leaves "иван". For "_и_в" each "_" reads as a blank, which gives "и в".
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
        // A new watch for each case, so a box recorded in one cannot count in the next.
        MessageBoxWatch watch;
        const QString name = AskName([&](QDialog* dialog) {
            TypeText(Fields(dialog)[0], c.typed);
            QTest::keyClick(Fields(dialog)[0], Qt::Key_Return);
        });
        EXPECT_EQ(name, c.name) << c.typed.toStdString();
        EXPECT_TRUE(watch.boxes.isEmpty()) << c.typed.toStdString();
    }
}

// A field opened with a text goes on behind it.
TEST(InputFields, CaretOpensBehindTheGivenText) {
    // The request's members are, in order: title, prompts, starting texts, masks, password
    // characters, captions of the extra buttons and their click handlers. Here one field starts
    // with "пётр" under the name mask.
    const QStringList results =
        Ask({{}, {"a"}, {QStringLiteral("пётр")}, {QStringLiteral(">x<xxxxxxxxxxxxxxxxx;_")}, {}, {}, {}},
            [](QDialog* dialog) {
                // The caret stands behind the four letters given, so typing adds to them. At
                // position 0 it would overwrite them.
                EXPECT_EQ(Fields(dialog)[0]->cursorPosition(), 4);
                TypeText(Fields(dialog)[0], QStringLiteral("иван"));
                QTest::keyClick(Fields(dialog)[0], Qt::Key_Return);
            });
    EXPECT_EQ(results, QStringList{QStringLiteral("Пётриван")});
}

// Wherever the player clicks into the empty field, the name typed next is
// kept whole, its first letter in upper case.
TEST(NamePrompt, ClickIntoTheFieldBeforeTyping) {
    // Two clicks far into the unfilled positions and one at the very start; typing has to begin at
    // position 0 after each.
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
    // The ways to leave without accepting. Each is tried on a new dialog.
    const std::function<void(QDialog*)> endings[] = {
        [](QDialog* dialog) { Cancel(dialog); },
        [](QDialog* dialog) { dialog->close(); },  // the title bar's close button, Alt+F4
    };
    for (const auto& end : endings) {
        const QString name = AskName([&](QDialog* dialog) {
            // A name is typed first, so the empty result shows that the text was dropped, not that
            // there was none.
            TypeText(Fields(dialog)[0], QStringLiteral("иван"));
            QTest::keyClick(Fields(dialog)[0], Qt::Key_Escape);
            EXPECT_TRUE(dialog->isVisible()) << "Esc closed the dialog";
            end(dialog);
        });
        EXPECT_EQ(name, QString());
    }
}

// The number of fields is the largest count among prompts, texts and masks, and at least one.
// Extra buttons follow the handlers but never outnumber the fields: two handlers with one field
// give one button. Password characters and captions add nothing by themselves.
TEST(InputFields, CountsOfFieldsAndButtons) {
    const ClickHandler handler = [](QObject*) {};
    const struct {
        const char* name;
        InputRequest asked;
        int extraButtons;
        QStringList shown;  // what each field shows at the start
        // Each further field adds 13 + 8 + 21 + 8 = 50 pixels of height: 91 for one, 141 for two,
        // 191 for three, 241 for four. Extra buttons add one column of 75 + 8 pixels: 216 + 83 =
        // 299.
        QSize client;
    } cases[] = {
        {"nothing given: one field under an empty one-line label", {}, 0, {""}, {216, 91}},
        {"three prompts and one mask", {{}, {"a", "b", "c"}, {}, {">x;_"}, {}, {}, {}}, 0, {"_", "", ""}, {216, 191}},
        {"texts and masks count too",
         {{}, {"a"}, {"x", "y"}, {"x;_", "x;_", "x;_", "x;_"}, {}, {}, {}},
         0,
         {"x", "y", "_", "_"},
         {216, 241}},
        {"password characters add no field",
         {{}, {"a"}, {}, {}, {QChar('*'), QChar('#'), QChar('+')}, {}, {}},
         0,
         {""},
         {216, 91}},
        {"two handlers, one field: one button, caption missing",
         {{}, {"a"}, {}, {}, {}, {}, {handler, handler}},
         1,
         {""},
         {299, 91}},
        {"captions add no button", {{}, {"a", "b"}, {}, {}, {}, {"x", "y", "z"}, {handler}}, 1, {"", ""}, {299, 141}},
    };
    for (const auto& c : cases) {
        // Every case ends with Cancel, so only what the open dialog shows is compared, not the
        // returned list.
        Ask(c.asked, [&](QDialog* dialog) {
            QStringList shown;
            for (const InputField* field : Fields(dialog))
                shown.append(field->displayText());
            EXPECT_EQ(shown, c.shown) << c.name;
            const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
            for (QLabel* label : labels)
                EXPECT_EQ(label->height(), 13) << c.name;
            // OK, Отмена and the extra buttons.
            EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 2 + c.extraButtons) << c.name;
            EXPECT_EQ(dialog->size(), c.client) << c.name;
            Cancel(dialog);
        });
    }
}

TEST(InputFields, ExtraButtonBesideItsField) {
    QObject* clicked = nullptr;
    // The handler stores its sender in a local variable. That is sound because Ask() returns only
    // after the dialog is closed, while `clicked` still exists.
    const InputRequest request{{}, {"a"}, {}, {}, {}, {}, {[&](QObject* sender) { clicked = sender; }}};
    Ask(request, [&](QDialog* dialog) {
        QPushButton* extra = Button(dialog, QString());
        ASSERT_NE(extra, nullptr);
        // The button starts 8 pixels right of the field: 8 + 200 + 8 = 216. It is 25 high against
        // the field's 21 and ends level with it at 50, so it starts at 25.
        EXPECT_EQ(extra->geometry(), QRect(216, 25, 75, 25));
        // The pair is centred in the wider dialog: (299 - 158) / 2 = 70.5, cut to 70.
        EXPECT_EQ(Button(dialog, QStringLiteral("OK"))->geometry(), QRect(70, 58, 75, 25));
        QTest::mouseClick(extra, Qt::LeftButton);
        // The handler gets the pressed button as its argument, and the press leaves the dialog
        // open.
        EXPECT_EQ(clicked, extra);
        EXPECT_TRUE(dialog->isVisible());
        Cancel(dialog);
    });
}

TEST(InputFields, OkWithEveryFieldEmptyAsksForData) {
    MessageBoxWatch watch;
    const QStringList results = Ask({{}, {"Имя", "Город"}, {}, {}, {}, {}, {}}, [&](QDialog* dialog) {
        QPushButton* ok = Button(dialog, QStringLiteral("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // The click on OK comes back only after the message box has been dealt with, so its record
        // can be read here. An ASSERT, since boxes[0] is read next.
        ASSERT_EQ(watch.boxes.size(), 1);
        EXPECT_EQ(watch.boxes[0].title, QStringLiteral("Квадрола"));
        EXPECT_EQ(watch.boxes[0].text, QStringLiteral("Пожалуйста, введите требуемые данные!"));
        EXPECT_EQ(watch.boxes[0].icon, QMessageBox::NoIcon);
        EXPECT_TRUE(dialog->isVisible());
        // Filling one of the two fields is enough for OK to accept; the other comes back as an
        // empty string in its own place.
        TypeText(Fields(dialog)[1], QStringLiteral("Тверь"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(results, (QStringList{QString(), QStringLiteral("Тверь")}));
    // Still one box: the second OK must not have asked again.
    EXPECT_EQ(watch.boxes.size(), 1);
}

TEST(InputFields, ValuesComeBackTrimmed) {
    MessageBoxWatch watch;
    // Only blanks are trimmed: "\tx " loses the blank at its end and keeps its leading tab.
    const QStringList results =
        Ask({QStringLiteral("Два поля"), {"a", "b"}, {"  Пётр  ", "\tx "}, {}, {}, {}, {}}, [](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Два поля"));
            QTest::keyClick(Fields(dialog)[0], Qt::Key_Return);
        });
    EXPECT_EQ(results, (QStringList{QStringLiteral("Пётр"), QStringLiteral("\tx")}));
    EXPECT_TRUE(watch.boxes.isEmpty());
}

// Three blanks pass OK without a message although the value returned is empty. So the check for
// missing data has to look at the text before it is trimmed; trimming first would bring up the
// message box here.
TEST(InputFields, BlanksCountAsFilled) {
    MessageBoxWatch watch;
    const QStringList results = Ask({}, [](QDialog* dialog) {
        // The title used when the request gives none.
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Квадрола"));
        TypeText(Fields(dialog)[0], QStringLiteral("   "));
        QTest::keyClick(Fields(dialog)[0], Qt::Key_Return);
    });
    EXPECT_EQ(results, QStringList{QString()});
    EXPECT_TRUE(watch.boxes.isEmpty());
}

TEST(InputFields, PasswordCharacterHidesTheText) {
    const QStringList results = Ask({{}, {"Пароль"}, {}, {}, {QChar('*')}, {}, {}}, [](QDialog* dialog) {
        InputField* field = Fields(dialog)[0];
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        QStyleOptionFrame option;
        // The style hint is asked with the option and the widget, because the password character
        // may differ from field to field.
        option.initFrom(field);
        EXPECT_EQ(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &option, field), '*');
        TypeText(field, QStringLiteral("секрет"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    // Hiding concerns the display alone; the caller gets the text as typed.
    EXPECT_EQ(results, QStringList{QStringLiteral("секрет")});
}

TEST(InputFields, CallWhileOpenIsRefused) {
    const QStringList results = Ask({}, [](QDialog* dialog) {
        // A refused call has to leave its list as it was, unlike a cancelled one, which empties
        // it. The filled list tells the two apart.
        QStringList inner{QStringLiteral("keep")};
        InputFields({}, inner);
        EXPECT_EQ(inner, QStringList{QStringLiteral("keep")});
        EXPECT_EQ(AskPlayerName(), QString());
        // The outer dialog is still the active one, so neither refused call has opened another on
        // top.
        EXPECT_EQ(ActiveModal(), dialog);
        Cancel(dialog);
    });
    // The outer call was cancelled, so the "stale" entry it was given must be gone.
    EXPECT_TRUE(results.isEmpty());
    // Closed, the guard lets the next call through.
    EXPECT_EQ(AskName([](QDialog* dialog) {
                  TypeText(Fields(dialog)[0], QStringLiteral("ольга"));
                  QTest::keyClick(Fields(dialog)[0], Qt::Key_Return);
              }),
              QStringLiteral("Ольга"));
}

TEST(InputFields, LongPromptWrapsAt700Pixels) {
    QString many;
    for (int i = 0; i < 40; ++i)
        many += QStringLiteral("слово ");
    // A single word with no place to break. It has to stay on one line and may go beyond 700
    // pixels, while the forty short words have to wrap within them.
    const QString oneWord(120, QChar(0x0428));  // "Ш" repeated
    const struct {
        QString prompt;
        bool wraps;
    } cases[] = {{many.trimmed(), true}, {oneWord, false}};
    for (const auto& c : cases) {
        Ask({{}, {c.prompt}, {}, {}, {}, {}, {}}, [&](QDialog* dialog) {
            auto* label = dialog->findChild<QLabel*>();
            // One line of text is 13 pixels high, so the label's height has to be a multiple of
            // 13.
            const int lines = label->height() / 13;
            EXPECT_EQ(label->height() % 13, 0);
            if (c.wraps) {
                EXPECT_GT(lines, 1);
                EXPECT_LE(label->width(), 700);
            } else {
                EXPECT_EQ(lines, 1);
                EXPECT_GT(label->width(), 700);
            }
            // With a prompt wider than 200 pixels the field grows to the label's width.
            EXPECT_EQ(Fields(dialog)[0]->width(), label->width());
            // The same sum as for the name prompt, with the label's height left open: for a
            // one-line label it gives 8 + 13 + 8 + 21 + 8 + 25 + 8 = 91.
            EXPECT_EQ(dialog->size(), QSize(label->width() + 16, 8 + label->height() + 8 + 21 + 8 + 25 + 8));
            Cancel(dialog);
        });
    }
}
