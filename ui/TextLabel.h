#pragma once
// A label that breaks its caption into lines at each carriage return,
// never wraps words, and sizes itself to its text.
#include <QLabel>
#include <QString>

class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    QString caption() const { return captionText; }
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    QString captionText;
};
