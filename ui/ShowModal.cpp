#include "ui/ShowModal.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>

namespace {

// Ends the nested loop when the form is hidden by the program (closed, or
// hidden by its own code) or goes away. A hide the window system reports,
// such as minimising, leaves the form shown modally.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* form, QEventLoop* loop) : nestedLoop(loop) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Hide && !event->spontaneous()) || event->type() == QEvent::Destroy)
            nestedLoop->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop* nestedLoop;
};

}  // namespace

void ShowModal(QWidget* form) {
    QPointer<QWidget> guard(form);
    const Qt::WindowModality previous = form->windowModality();
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(form, &loop);
    form->show();
    form->raise();
    form->activateWindow();
    if (form->isVisible())
        loop.exec();
    if (guard) {
        guard->removeEventFilter(&watcher);
        guard->setWindowModality(previous);
    }
}
