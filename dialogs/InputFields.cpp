#include "dialogs/InputFields.h"

// Placeholder until the input dialog lands.
void InputFields(const QString&, const QStringList&, const QStringList&, const QStringList&,
                 const QList<QChar>&, const QStringList&, const QList<TClickHandler>&,
                 QStringList& results) {
    results.clear();
}

QString InputValue(const QString&, const QString&, const QString&, const QString&, QChar) {
    return QString();
}

QString AskPlayerName() {
    return QString();
}
