#include "dialogs/SettingsDialog.h"

#include "storage/Journal.h"
#include "storage/SettingsFile.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui_SettingsDialog.h"
#include "util/Numbers.h"

#include <QShowEvent>

SettingsDialog::SettingsDialog(GameSettings& gameSettings, SettingsFile& file, Journal& journalFile, QWidget* parent)
    : FixedDialog(parent),
      ui(std::make_unique<Ui::SettingsDialog>()),
      settings(gameSettings),
      settingsFile(file),
      journal(journalFile) {
    ui->setupUi(this);
    setClientSize(width(), height());
    setFont(SansSerifFont(PointsToPixels(8)));
    for (QLabel* label : {ui->squareSizeLabel, ui->frameWidthLabel, ui->tickIntervalLabel})
        FitCaption(label, label->width());
    // The tab order starts with "OK": Enter applies and closes at once.
    setFirstFocus(ui->okButton);

    connect(ui->okButton, &QPushButton::clicked, this, Handler(this, &SettingsDialog::applyAndClose));
    connect(ui->cancelButton, &QPushButton::clicked, this, &SettingsDialog::reject);
    connect(ui->applyButton, &QPushButton::clicked, this, Handler(this, &SettingsDialog::apply));
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showEvent(QShowEvent* event) {
    FixedDialog::showEvent(event);
    if (!event->spontaneous()) {
        ui->squareSizeEdit->setText(QString::number(settings.squareSize));
        ui->frameWidthEdit->setText(QString::number(settings.frameWidth));
        ui->tickIntervalEdit->setText(QString::number(settings.tickInterval));
    }
}

void SettingsDialog::apply() {
    settings.squareSize = SquareSizeRange.clamp(ParseNumber(ui->squareSizeEdit->text()));
    settings.frameWidth = FrameWidthRange.clamp(ParseNumber(ui->frameWidthEdit->text()));
    settings.tickInterval = TickIntervalRange.clamp(ParseNumber(ui->tickIntervalEdit->text()));
    settingsFile.save(settings);
    journal.record(SettingsApplied{settings});
}

void SettingsDialog::applyAndClose() {
    apply();
    accept();
}
