#include "dialogs/LanguageDialog.h"

#include "storage/LanguageChoice.h"
#include "ui/Boxes.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QList>

namespace {

struct LanguageOffer {
    QString language;  // empty for the system's
    QString name;
};

// Each language is named in its own words too, so a player who cannot read
// the interface still finds theirs.
QList<LanguageOffer> LanguageOffers() {
    return {
        {QString(), QCoreApplication::translate("LanguageDialog", "Как в системе", "the language of the system")},
        {RussianLanguage, QCoreApplication::translate("LanguageDialog", "Русский",
                                                      "Russian, in Russian and in the interface's language")},
        {EnglishLanguage, QCoreApplication::translate("LanguageDialog", "English (английский)",
                                                      "English, in English and in the interface's language")},
    };
}

}  // namespace

void ChooseInterfaceLanguage(QWidget* parent) {
    const QList<LanguageOffer> offers = LanguageOffers();
    const QString remembered = RememberedLanguage();
    QStringList names;
    int current = 0;
    for (const LanguageOffer& offer : offers) {
        if (offer.language == remembered)
            current = int(names.size());
        names << offer.name;
    }
    bool picked = false;
    const QString name =
        QInputDialog::getItem(parent, QCoreApplication::translate("LanguageDialog", "Язык интерфейса"),
                              QCoreApplication::translate("LanguageDialog", "Язык, на котором говорит игра:"), names,
                              current, false, &picked);
    if (!picked || names.indexOf(name) == current)
        return;
    if (!RememberLanguage(offers[names.indexOf(name)].language)) {
        ShowMessageBox(QString(), QCoreApplication::translate("LanguageDialog", "Выбор языка не удалось сохранить."));
        return;
    }
    ShowMessageBox(QString(), QCoreApplication::translate("LanguageDialog",
                                                          "Язык интерфейса изменится при следующем запуске игры."));
}
