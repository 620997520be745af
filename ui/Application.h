#pragma once
// The application object: title, the forms it owns, the main form, the run of
// the event loop, the request to end it, and the report of an error that
// escaped an event handler.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class TApplication : public QObject {
    Q_OBJECT
public:
    // Prepares the Qt application already constructed by main(): the program
    // ends on Terminate(), not when its last window hides.
    void Initialize();

    QString Title() const { return TitleText; }
    void SetTitle(const QString& title);

    // Creates a form owned by the application; the first one created becomes
    // the main form, whose closing ends the run.
    template <class Form>
    Form* CreateForm() {
        auto form = std::make_unique<Form>();
        Form* raw = form.get();
        Adopt(std::move(form));
        return raw;
    }
    QWidget* MainForm() const { return Main; }

    // Shows the main form and dispatches events until Terminate().
    int Run();
    void Terminate();
    bool Terminated() const { return TerminateRequested; }

    // Destroys the owned forms, last created first.
    void DestroyForms();

    // The error report: a box with an error icon, the title as caption and
    // the message with a full stop added. Returns when the box is closed.
    void ShowException(const QString& message);

    // How long a hint stays up while the pointer rests on its control.
    void SetHintHidePause(int milliseconds);
    int HintHidePause() const { return HintPause; }

    // Runs one event handler; an error escaping it is reported and the
    // program goes on with the next event.
    void Guarded(const std::function<void()>& handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Adopt(std::unique_ptr<QWidget> form);

    QString TitleText;
    std::vector<std::unique_ptr<QWidget>> Forms;
    QPointer<QWidget> Main;
    bool TerminateRequested = false;
    int HintPause = 2500;
};

// The one application object of the process.
TApplication& Application();

// Binds a member handler of a form for use as a Qt slot, run under Guarded.
template <class T>
std::function<void()> Handler(T* object, void (T::*method)()) {
    return [object, method] { Application().Guarded([object, method] { (object->*method)(); }); };
}
