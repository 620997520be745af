#pragma once
// The help window: the object and rules of the game, how to reach its
// authors and the program's dates. Its texts are built once, at creation.
#include "ui/FixedDialog.h"

#include <QStringList>
#include <memory>

namespace Ui {
class HelpWindow;
}

class HelpWindow : public FixedDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One entry per line of the help text.
    static QStringList helpLines();

    std::unique_ptr<Ui::HelpWindow> ui;
};
