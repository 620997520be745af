// The dialogs in English keep their designed sizes, and every label and
// button shows its whole text.
#include "dialogs/HelpWindow.h"
#include "dialogs/NamePrompt.h"
#include "dialogs/SettingsDialog.h"
#include "storage/Journal.h"
#include "storage/SettingsFile.h"
#include "support/InterfaceTexts.h"
#include "support/Modal.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QDialog>

namespace {

// What was measured of one dialog. The values are copies, so they can still be compared after the
// dialog itself is destroyed; `cut` is empty when each text fits.
struct ShownDialog {
    QSize size;
    QString caption;
    QStringList cut;
};

// Measures between show() and hide(), so the size and the fit of the texts are those of a window
// on screen.
ShownDialog Shown(QWidget& window) {
    window.show();
    const ShownDialog shown{window.size(), window.windowTitle(), TextsThatDoNotFit(window)};
    window.hide();
    return shown;
}

// The dialogs as the game shows them, in the language installed.
std::vector<ShownDialog> ShownDialogs() {
    const TempFolder folder;
    SettingsFile settingsFile(folder.path());
    settingsFile.load();
    GameSettings settings;
    settingsFile.readInto(settings);
    Journal journal(folder.path());
    SettingsDialog settingsDialog(settings, settingsFile, journal);
    HelpWindow help;
    std::vector<ShownDialog> shown{Shown(settingsDialog), Shown(help)};
    // The handler has to be set before AskPlayerName(), which does not return until the prompt is
    // closed; reject() closes it. The result order is settings, help, prompt.
    AnswerNextModal([&shown](QWidget* prompt) {
        shown.push_back({prompt->size(), prompt->windowTitle(), TextsThatDoNotFit(*prompt)});
        qobject_cast<QDialog*>(prompt)->reject();
    });
    AskPlayerName();
    return shown;
}

TEST(EnglishTexts, TheDialogsKeepTheirDesignedSizesAndShowEveryTextWhole) {
    // Russian is measured first, before `english` exists; the second call builds new dialogs while
    // it is alive, and the loop pairs the two runs by index.
    const std::vector<ShownDialog> russian = ShownDialogs();
    const EnglishInterface english;
    ASSERT_TRUE(english.installed());
    const std::vector<ShownDialog> translated = ShownDialogs();
    // An ASSERT, because a shorter `translated` would be read past its end in the loop.
    ASSERT_EQ(translated.size(), russian.size());
    for (size_t i = 0; i < russian.size(); ++i) {
        EXPECT_NE(translated[i].caption, russian[i].caption)
            << "English caption of " << russian[i].caption.toStdString();
        EXPECT_EQ(translated[i].size, russian[i].size) << translated[i].caption.toStdString();
        EXPECT_EQ(russian[i].cut, QStringList()) << russian[i].caption.toStdString();
        EXPECT_EQ(translated[i].cut, QStringList()) << translated[i].caption.toStdString();
    }
}

}  // namespace
