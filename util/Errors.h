#pragma once
#include <QString>
#include <stdexcept>

// An error the program does not expect and does not catch: it abandons the
// handler it arose in and the application's error report shows Message().
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    const QString& message() const { return text; }

private:
    QString text;
};
