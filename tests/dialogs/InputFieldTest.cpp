#include "DialogDriving.h"
#include "dialogs/InputField.h"
#include "support/QtPrinting.h"

#include <QTest>
#include <gtest/gtest.h>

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
        QString Mask;
        QString Set;
        QString Shown;
        QString Read;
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
        const InputField field(c.Mask, QChar(), c.Set);
        EXPECT_EQ(field.displayText(), c.Shown) << c.Mask.toStdString() << " / " << c.Set.left(30).toStdString();
        EXPECT_EQ(field.value(), c.Read) << c.Mask.toStdString() << " / " << c.Set.left(30).toStdString();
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
        const char* Name;
        QString Start;
        int Caret;
        std::function<void(InputField&)> Edit;
        QString Shown;
    } cases[] = {
        {"typing into a full field overwrites at the caret", QStringLiteral("абвгдежзийклмнопрс"), 5,
         [](InputField& f) { TypeText(&f, QStringLiteral("ю")); }, QStringLiteral("Абвгдюжзийклмнопрс")},
        {"a 19th character is refused", QStringLiteral("абвгдежзийклмнопрс"), 18,
         [](InputField& f) { TypeText(&f, QStringLiteral("ю")); }, QStringLiteral("Абвгдежзийклмнопрс")},
        {"backspace", QStringLiteral("иван"), 4, [](InputField& f) { QTest::keyClick(&f, Qt::Key_Backspace); },
         QStringLiteral("Ива") + Unfilled(15)},
        {"delete at the start leaves the first position unfilled", QStringLiteral("иван"), 0,
         [](InputField& f) { QTest::keyClick(&f, Qt::Key_Delete); }, Unfilled(1) + QStringLiteral("ван") + Unfilled(14)},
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
        InputField field(NameMask, QChar(), c.Start);
        field.setCursorPosition(c.Caret);
        c.Edit(field);
        EXPECT_EQ(field.displayText(), c.Shown) << c.Name;
    }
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
