// Where the pointer cannot be moved out of the way, the field hides it until
// it moves or the field shows it again.
#include "ui/FieldView.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>

namespace {

void MovePointerOver(FieldView& field) {
    const QPointF at(10, 10);
    QMouseEvent move(QEvent::MouseMove, at, field.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &move);
}

struct PointerCase {
    const char* name;
    void (*afterHiding)(FieldView&);
};

void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << c.name;
}

class HiddenPointer : public ::testing::TestWithParam<PointerCase> {};

}  // namespace

TEST_P(HiddenPointer, ComesBack) {
    FieldView field;
    field.resize(100, 100);
    field.show();
    field.hidePointerUntilMoved();
    EXPECT_TRUE(field.pointerHidden());
    EXPECT_EQ(field.cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(field.hasMouseTracking());

    GetParam().afterHiding(field);
    EXPECT_FALSE(field.pointerHidden());
    EXPECT_EQ(field.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(field.hasMouseTracking());
}

INSTANTIATE_TEST_SUITE_P(FieldView, HiddenPointer,
                         ::testing::Values(PointerCase{"moved", MovePointerOver},
                                           PointerCase{"shown", [](FieldView& field) { field.showPointer(); }}));

// Moves over a field that shows its pointer change nothing and are not followed.
TEST(FieldViewPointer, ShownUntilHidden) {
    FieldView field;
    field.resize(100, 100);
    EXPECT_FALSE(field.pointerHidden());
    EXPECT_FALSE(field.hasMouseTracking());
    MovePointerOver(field);
    EXPECT_FALSE(field.pointerHidden());
}
