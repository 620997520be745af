#pragma once
#include <QString>
#include <QWidget>

// Gives the control a hint that stays up while the pointer rests on it.
void SetHint(QWidget* control, const QString& hint);
