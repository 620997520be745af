#pragma once
// The settings dialog: shows the side of the blue square, the width of its
// frame and the shrinking period (captioned from the settings' descriptors in
// model/GameSettings.h), brings what the player typed into range and
// stores it in the game's settings, in the settings file and as a line of the
// journal.
#include "model/GameSettings.h"
#include "ui/FixedDialog.h"

#include <array>
#include <iterator>
#include <memory>

class Journal;
class QLineEdit;
class SettingsFile;

namespace Ui {
class SettingsDialog;
}

class SettingsDialog : public FixedDialog {
    Q_OBJECT
public:
    SettingsDialog(GameSettings& settings, SettingsFile& settingsFile, Journal& journal, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // "Применить": each field's number brought into its setting's range, in
    // order, then the settings file written and the journal line appended. A
    // number beyond 64 bits throws ConvertError: the fields before it are
    // applied in memory, nothing is written.
    void apply();

protected:
    // Every showing starts from the current settings; what was typed and not
    // applied is gone.
    void showEvent(QShowEvent* event) override;

private:
    void applyAndClose();

    std::unique_ptr<Ui::SettingsDialog> ui;
    std::array<QLineEdit*, std::size(EverySetting)> edits{};  // one for each setting, in order
    GameSettings& settings;
    SettingsFile& settingsFile;
    Journal& journal;
};
