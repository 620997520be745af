#pragma once
#include <QString>
#include <stdexcept>

// A number that does not fit 64 bits (ParseNumber). Nothing between it and
// the event loop handles it: it abandons the handler it arose in, leaving
// what that handler did before it, and the guard every event handler runs
// under (Guarded, ui/Boxes.h) catches it and shows message() in the error
// report.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    const QString& message() const { return text; }

private:
    QString text;
};
