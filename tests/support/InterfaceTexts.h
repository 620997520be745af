#pragma once
// The interface in English for one scope, and the texts of a window that do
// not fit their places.
#include <QStringList>
#include <QTranslator>

class QWidget;

// The game's English catalogue, as the build compiled it, installed on the
// running application while this object lives.
class EnglishInterface {
public:
    EnglishInterface();
    ~EnglishInterface();
    EnglishInterface(const EnglishInterface&) = delete;
    EnglishInterface& operator=(const EnglishInterface&) = delete;

    bool installed() const { return loaded; }

private:
    QTranslator catalogue;
    bool loaded = false;
};

// The texts of the window's labels and buttons that are wider or taller than
// the place the window gives them, each as "object name: text".
QStringList TextsThatDoNotFit(const QWidget& window);
