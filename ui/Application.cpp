/*
 * Owns the forms and controls the run of Qt's event loop. The first form adopted becomes the main
 * one; its close event arrives through the event filter and leads to Terminate, which sets the
 * flag and leaves a running loop. Guarded turns exceptions from handlers into error boxes.
 */
#include "ui/Application.h"

#include "util/Errors.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QThread>
#include <QToolTip>

TApplication& Application() {
    static TApplication instance;
    return instance;
}

void TApplication::Initialize() {
    QApplication::setQuitOnLastWindowClosed(false);
    TerminateRequested = false;
}

void TApplication::SetTitle(const QString& title) {
    TitleText = title;
    QApplication::setApplicationDisplayName(title);
}

void TApplication::Adopt(std::unique_ptr<QWidget> form) {
    // Main is a QPointer and clears itself when its form is destroyed, so the next form adopted
    // after that becomes the main one.
    if (!Main) {
        Main = form.get();
        Main->installEventFilter(this);
    }
    Forms.push_back(std::move(form));
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Main && event->type() == QEvent::Close)
        Terminate();
    // The base class returns false, which lets the close event go on to the form.
    return QObject::eventFilter(watched, event);
}

int TApplication::Run() {
    // Termination may be requested before the loop starts; the main form is then never shown.
    if (TerminateRequested)
        return 0;
    if (Main)
        Main->show();
    return QApplication::exec();
}

void TApplication::Terminate() {
    TerminateRequested = true;
    // Outside any event loop the request waits for Run(); telling Qt to exit
    // then would make every later loop, modal ones too, return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void TApplication::DestroyForms() {
    // A vector does not promise the order in which it destroys its elements, so they are removed
    // one by one from the back.
    while (!Forms.empty())
        Forms.pop_back();
}

void TApplication::ShowException(const QString& message) {
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, TitleText, text, QMessageBox::Ok);
    box.exec();
}

void TApplication::SetHintHidePause(int milliseconds) {
    HintPause = milliseconds;
}

void TApplication::Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const EConvertError& error) {
        ShowException(error.Message());
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    }
}
