/*
 * Tests the masked edit by itself, without a dialog: first how a mask shapes a text that is set,
 * then how editing changes a field that has the name mask. In each case the mask is set before the
 * text, and the result is compared through text(), which shows unfilled positions as "_", or
 * Text(), which gives blanks for them.
 */
#include "DialogDriving.h"
#include "ui/MaskEdit.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// One upper-case position followed by 17 lower-case ones, 18 in all: ">" and "<" switch the case
// for the positions after them and take up none themselves.
const QString NameMask = QStringLiteral(">c<ccccccccccccccccc");

QString Unfilled(int count) {
    return QString(count, QLatin1Char('_'));
}

}  // namespace

TEST(MaskEdit, TextTakesTheShapeOfTheMask) {
    // Shown and Read differ only at "_" under a mask, even where that "_" was part of the text
    // set: "a_b c" shows "A_b c" and reads "A b c". In "cc>cc<c" only the third and fourth letters
    // are raised, giving "abCDe".
    const struct {
        QString Mask;
        QString Set;
        QString Shown;
        QString Read;
    } cases[] = {
        {NameMask, QString(), Unfilled(18), QString(18, QLatin1Char(' '))},
        {NameMask, QStringLiteral("иВАН"), QStringLiteral("Иван") + Unfilled(14),
         QStringLiteral("Иван") + QString(14, QLatin1Char(' '))},
        {NameMask, QStringLiteral("абвгдеёжзийклмнопрстуф"), QStringLiteral("Абвгдеёжзийклмнопр"),
         QStringLiteral("Абвгдеёжзийклмнопр")},
        {NameMask, QStringLiteral("a_b c"), QStringLiteral("A_b c") + Unfilled(13),
         QStringLiteral("A b c") + QString(13, QLatin1Char(' '))},
        {QStringLiteral("cc>cc<c"), QStringLiteral("abcde"), QStringLiteral("abCDe"), QStringLiteral("abCDe")},
        // Without a mask the field is a plain one: no shape, no limit.
        {QString(), QStringLiteral("иВАН_ ") + Unfilled(30), QStringLiteral("иВАН_ ") + Unfilled(30),
         QStringLiteral("иВАН_ ") + Unfilled(30)},
        {QString(), QString(), QString(), QString()},
    };
    for (const auto& c : cases) {
        TMaskEdit edit;
        edit.SetEditMask(c.Mask);
        edit.setText(c.Set);
        EXPECT_EQ(edit.text(), c.Shown) << c.Mask.toStdString() << " / " << c.Set.toStdString();
        EXPECT_EQ(edit.Text(), c.Read) << c.Mask.toStdString() << " / " << c.Set.toStdString();
    }
}

TEST(MaskEdit, EditingKeepsEveryPosition) {
    // The positions always add up to 18: typing at 10 behind "Иван" leaves 4 letters, 6 unfilled,
    // the new "х" and 7 unfilled. A full field refuses typing, and a deletion closes the gap, so
    // "ван" moves up and becomes "Ван".
    const struct {
        const char* Name;
        QString Start;
        int Caret;
        std::function<void(TMaskEdit&)> Edit;
        QString Shown;
    } cases[] = {
        {"typing into a full field is refused", QStringLiteral("абвгдежзийклмнопрс"), 5,
         [](TMaskEdit& e) { TypeText(&e, QStringLiteral("ю")); }, QStringLiteral("Абвгдежзийклмнопрс")},
        {"typing into the unfilled part fills that position", QStringLiteral("иван"), 10,
         [](TMaskEdit& e) { TypeText(&e, QStringLiteral("Х")); },
         QStringLiteral("Иван") + Unfilled(6) + QStringLiteral("х") + Unfilled(7)},
        {"backspace", QStringLiteral("иван"), 4, [](TMaskEdit& e) { QTest::keyClick(&e, Qt::Key_Backspace); },
         QStringLiteral("Ива") + Unfilled(15)},
        {"delete at the start: the next letter moves up and takes the first case", QStringLiteral("иван"), 0,
         [](TMaskEdit& e) { QTest::keyClick(&e, Qt::Key_Delete); }, QStringLiteral("Ван") + Unfilled(15)},
        {"pasting more than fits keeps what fits", QString(), 0,
         [](TMaskEdit& e) { e.insert(QStringLiteral("абвгдежзийклмнопрстуфхцч")); },
         QStringLiteral("Абвгдежзийклмнопрс")},
        {"select all and type", QStringLiteral("иван"), 0,
         [](TMaskEdit& e) {
             // The selection makes room, so the typed letters start again at the upper-case first
             // position.
             e.selectAll();
             TypeText(&e, QStringLiteral("пётр"));
         },
         QStringLiteral("Пётр") + Unfilled(14)},
        {"clearing", QStringLiteral("иван"), 0, [](TMaskEdit& e) { e.clear(); }, Unfilled(18)},
    };
    for (const auto& c : cases) {
        TMaskEdit edit;
        edit.SetEditMask(NameMask);
        edit.setText(c.Start);
        // Set after the text, so that the text cannot move the caret away from where the case
        // wants it.
        edit.setCursorPosition(c.Caret);
        c.Edit(edit);
        EXPECT_EQ(edit.text(), c.Shown) << c.Name;
    }
}
