/*
 * Loads the designed form and exposes its three picture labels, which the form itself owns.
 */
#include "author/TNewForm.h"

#include "ui_TNewForm.h"

TNewForm* NewForm = nullptr;

TNewForm::TNewForm(QWidget* parent) : QWidget(parent), Designed(std::make_unique<Ui::TNewForm>()) {
    Designed->setupUi(this);
    Image1 = Designed->Image1;
    Image6 = Designed->Image6;
    Image7 = Designed->Image7;
}

// Defined here because Ui::TNewForm is complete only in this file.
TNewForm::~TNewForm() = default;

QLabel* TNewForm::ImageNumbered(int number) const {
    switch (number) {
    case 1:
        return Image1;
    case 6:
        return Image6;
    default:
        return Image7;
    }
}
