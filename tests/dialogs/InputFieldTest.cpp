#include "DialogDriving.h"
#include "dialogs/InputField.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <QTest>

namespace {

const QString NameMask = QStringLiteral(">x<xxxxxxxxxxxxxxxxx;_");

QString Unfilled(int count) {
    return QString(count, QLatin1Char('_'));
}

QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

}  // namespace

TEST(InputField, TextTakesTheShapeOfTheMask) {
    const QString longText = QStringLiteral("2") + Blanks(40000) + QStringLiteral("00");
    const struct {
        QString mask;
        QString set;
        QString shown;
        QString read;
    } cases[] = {
        {NameMask, QString(), Unfilled(18), Blanks(18)},
        {NameMask, QStringLiteral("иВАН"), QStringLiteral("Иван") + Unfilled(14), QStringLiteral("Иван") + Blanks(14)},
        {NameMask, QStringLiteral("абвгдеёжзийклмнопрстуф"), QStringLiteral("Абвгдеёжзийклмнопр"),
         QStringLiteral("Абвгдеёжзийклмнопр")},
        {NameMask, QStringLiteral("a_b c"), QStringLiteral("A_b c") + Unfilled(13),
         QStringLiteral("A b c") + Blanks(13)},
        {QStringLiteral("xx>xx<x;_"), QStringLiteral("abcde"), QStringLiteral("abCDe"), QStringLiteral("abCDe")},
        // Without a mask the field is a plain one: no shape, no limit.
        {QString(), QStringLiteral("иВАН_ ") + Unfilled(30), QStringLiteral("иВАН_ ") + Unfilled(30),
         QStringLiteral("иВАН_ ") + Unfilled(30)},
        {QString(), longText, longText, longText},
        {QString(), QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        const InputField field(c.mask, QChar(), c.set);
        EXPECT_EQ(field.displayText(), c.shown) << c.mask.toStdString() << " / " << c.set.left(30).toStdString();
        EXPECT_EQ(field.value(), c.read) << c.mask.toStdString() << " / " << c.set.left(30).toStdString();
    }
}

// A password field shows no positions, yet reads as its positions.
TEST(InputField, PasswordFieldReadsWhatItHolds) {
    const InputField masked(NameMask, QLatin1Char('*'), QStringLiteral("a_b"));
    EXPECT_EQ(masked.echoMode(), QLineEdit::Password);
    EXPECT_EQ(masked.value(), QStringLiteral("A b") + Blanks(15));
    const InputField plain(QString(), QLatin1Char('*'), QStringLiteral(" тайна "));
    EXPECT_EQ(plain.value(), QStringLiteral(" тайна "));
}

// Editing follows Qt's masked field: a typed character takes the place of the
// one at the caret, a deleted one leaves its position unfilled.
TEST(InputField, EditingKeepsEveryPosition) {
    const struct {
        const char* name;
        QString start;
        int caret;
        std::function<void(InputField&)> edit;
        QString shown;
    } cases[] = {
        {"typing into a full field overwrites at the caret", QStringLiteral("абвгдежзийклмнопрс"), 5,
         [](InputField& f) { TypeText(&f, QStringLiteral("ю")); }, QStringLiteral("Абвгдюжзийклмнопрс")},
        {"a 19th character is refused", QStringLiteral("абвгдежзийклмнопрс"), 18,
         [](InputField& f) { TypeText(&f, QStringLiteral("ю")); }, QStringLiteral("Абвгдежзийклмнопрс")},
        {"backspace", QStringLiteral("иван"), 4, [](InputField& f) { QTest::keyClick(&f, Qt::Key_Backspace); },
         QStringLiteral("Ива") + Unfilled(15)},
        {"delete at the start leaves the first position unfilled", QStringLiteral("иван"), 0,
         [](InputField& f) { QTest::keyClick(&f, Qt::Key_Delete); },
         Unfilled(1) + QStringLiteral("ван") + Unfilled(14)},
        {"pasting more than fits keeps what fits", QString(), 0,
         [](InputField& f) { f.insert(QStringLiteral("абвгдежзийклмнопрстуфхцч")); },
         QStringLiteral("Абвгдежзийклмнопрс")},
        {"select all and type", QStringLiteral("иван"), 0,
         [](InputField& f) {
             f.selectAll();
             TypeText(&f, QStringLiteral("пётр"));
         },
         QStringLiteral("Пётр") + Unfilled(14)},
        {"clearing", QStringLiteral("иван"), 0, [](InputField& f) { f.clear(); }, Unfilled(18)},
    };
    for (const auto& c : cases) {
        InputField field(NameMask, QChar(), c.start);
        field.setCursorPosition(c.caret);
        c.edit(field);
        EXPECT_EQ(field.displayText(), c.shown) << c.name;
    }
}

// However the caret is put into the unfilled end of the name field, typing
// goes on from the first unfilled position: nothing typed is lost, and the
// first letter of an empty field is in upper case.
TEST(InputField, TypingAfterAMoveIntoTheUnfilledEnd) {
    const auto clickAt = [](int x) {
        return [x](InputField& f) { QTest::mouseClick(&f, Qt::LeftButton, {}, {x, 10}); };
    };
    const auto key = [](Qt::Key k) { return [k](InputField& f) { QTest::keyClick(&f, k); }; };
    const struct {
        const char* name;
        QString start;
        std::function<void(InputField&)> move;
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
         [](InputField& f) {
             QTest::mouseDClick(&f, Qt::LeftButton, {}, {150, 10});
         },
         0, QStringLiteral("Иван")},
        {"selecting in the unfilled end", QString(),
         [](InputField& f) {
             QTest::mousePress(&f, Qt::LeftButton, {}, {60, 10});
             QTest::mouseMove(&f, {150, 10});
             QTest::mouseRelease(&f, Qt::LeftButton, {}, {150, 10});
         },
         0, QStringLiteral("Иван")},
        {"a click inside the name stays there", QStringLiteral("пётр"), clickAt(1), 0, QStringLiteral("Иван")},
    };
    for (const auto& c : cases) {
        InputField field(NameMask, QChar(), c.start);
        field.resize(200, 21);
        field.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
        c.move(field);
        EXPECT_FALSE(field.hasSelectedText()) << c.name;
        EXPECT_EQ(field.cursorPosition(), c.caret) << c.name;
        TypeText(&field, QStringLiteral("иван"));
        EXPECT_EQ(field.value().trimmed(), c.read) << c.name;
    }
}

// A blank character typed first is a position typed: the next letter goes
// behind it, in lower case.
TEST(InputField, TypedBlankCharacterKeepsItsPlace) {
    InputField field(NameMask, QChar(), QString());
    TypeText(&field, QStringLiteral("_и"));
    EXPECT_EQ(field.value(), QStringLiteral(" и") + Blanks(16));
}

// A character beyond the 16-bit range is taken whole or not at all: never
// one half of it in the last position.
TEST(InputField, CharacterOutsideTheBasicPlaneIsNeverCut) {
    const QString emoji = QStringLiteral("\U0001F600");
    for (int before : {0, 16, 17}) {
        InputField field(NameMask, QChar(), QString(before, QChar(0x0430)));
        field.setCursorPosition(before);
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, emoji, Qt::NoModifier);
        const QString read = field.value();
        for (QChar ch : read)
            EXPECT_FALSE(ch.isSurrogate()) << "after " << before;
        EXPECT_EQ(read.size(), 18) << "after " << before;
    }
}
