#pragma once
#include <QString>
#include <QWidget>

// Gives the control a hint that stays up for the application's hint pause.
void SetHint(QWidget* control, const QString& hint);
