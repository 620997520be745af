#pragma once
// A text label that breaks its caption into lines at each carriage return,
// never wraps words, and sizes itself to its text.
#include <QLabel>
#include <QString>

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return CaptionText; }
    void SetCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString CaptionText;
};
