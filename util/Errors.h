#pragma once
#include <QString>
#include <stdexcept>

// An error the program does not expect and does not catch: it abandons the
// handler it arose in and the application's error report shows Message().
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message) : std::runtime_error(message.toStdString()), Text(message) {}
    const QString& Message() const { return Text; }

private:
    QString Text;
};
