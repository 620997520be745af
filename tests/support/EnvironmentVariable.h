#pragma once
// Sets or unsets an environment variable for one scope and puts the old value back.
#include <QByteArray>
#include <QtGlobal>

class EnvironmentVariable {
public:
    // A null value unsets the variable.
    EnvironmentVariable(const char* name, const char* value)
        : variableName(name), was(qEnvironmentVariableIsSet(name)) {
        old = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~EnvironmentVariable() {
        if (was)
            qputenv(variableName, old);
        else
            qunsetenv(variableName);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* variableName;
    bool was;
    QByteArray old;
};
