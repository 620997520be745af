#include "dialogs/SettingsDialog.h"

#include "storage/Journal.h"
#include "storage/SettingsFile.h"
#include "ui/Boxes.h"
#include "ui/Texts.h"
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
    // The designed layout's fields and captions, in the settings' order.
    edits = {ui->squareSizeEdit, ui->frameWidthEdit, ui->tickIntervalEdit};
    QLabel* const captions[] = {ui->squareSizeLabel, ui->frameWidthLabel, ui->tickIntervalLabel};
    for (std::size_t index = 0; index < std::size(EverySetting); ++index) {
        const SettingDescriptor& setting = EverySetting[index].setting;
        const auto rangeText = [&setting](const char* text) {
            return tr(text).arg(setting.range.lowest).arg(setting.range.highest);
        };
        captions[index]->setText(rangeText(setting.caption));
        FitCaption(captions[index], captions[index]->width());
        edits[index]->setAccessibleName(tr(setting.name));
        edits[index]->setAccessibleDescription(rangeText(setting.rangeText));
    }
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
        for (std::size_t index = 0; index < std::size(EverySetting); ++index)
            edits[index]->setText(QString::number(settings.*EverySetting[index].value));
    }
}

void SettingsDialog::apply() {
    for (std::size_t index = 0; index < std::size(EverySetting); ++index) {
        const SettingOfGame& each = EverySetting[index];
        settings.*each.value = each.setting.range.clamp(ParseNumber(edits[index]->text()));
    }
    settingsFile.save(settings);
    journal.record(SettingsApplied{settings});
}

void SettingsDialog::applyAndClose() {
    apply();
    accept();
}
