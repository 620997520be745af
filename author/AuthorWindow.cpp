#include "author/AuthorWindow.h"

#include "author/AuthorText.h"
#include "author/ClickableImage.h"
#include "ui/Boxes.h"
#include "ui/KeyState.h"
#include "ui/ScreenPicture.h"
#include "ui/Texts.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

// The photographs live in this library's resources, which a static library
// must register itself.
static void RegisterAuthorPhotos() {
    Q_INIT_RESOURCE(author);
}

namespace {

// In the order the window shows them, from its opening on; clicks cycle
// through them.
constexpr std::array<const char*, 3> Photos = {":/author/photo1.png", ":/author/photo2.png", ":/author/photo3.png"};

constexpr int BiographyWidth = 250;
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 25;

}  // namespace

AuthorWindow::AuthorWindow(const KeyStateTable& keyTable, QWidget* parent)
    : FixedDialog(parent),
      keys(keyTable),
      photo(new ClickableImage(this)),
      biography(new QPlainTextEdit(this)),
      closeButton(new QPushButton(tr("Исчезни!", "the author window's close button"), this)) {
    RegisterAuthorPhotos();
    setWindowTitle(AuthorWindowCaption());
    setFont(SansSerifFont(PointsToPixels(8)));

    photo->setObjectName(QStringLiteral("photo"));
    photo->setAccessibleName(tr("Фотография автора"));
    showPhoto();
    photo->move(0, 0);
    SetHint(photo, tr("Щелкните по картинке для смены фото"));
    connect(photo, &ClickableImage::clicked, this, Handler(this, &AuthorWindow::showNextPhoto));

    biography->setObjectName(QStringLiteral("biography"));
    biography->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    biography->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    biography->setFrameShape(QFrame::NoFrame);
    biography->setReadOnly(true);
    biography->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    biography->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    biography->setGeometry(photo->width() + 2, 0, BiographyWidth, photo->height());
    biography->setPlainText(AuthorBiography().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setFirstFocus(biography);  // first in the tab order

    const int clientWidth = biography->x() + biography->width();
    const int clientHeight = photo->height() + 44;
    setClientSize(clientWidth, clientHeight);

    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(false);  // never the default button: Enter in the biography closes nothing
    closeButton->setGeometry(clientWidth / 2 - ButtonWidth / 2, clientHeight - ButtonHeight - 10, ButtonWidth,
                             ButtonHeight);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    connect(&keys, &KeyStateTable::changed, this, Handler(this, &AuthorWindow::closeOnShiftEscape));
}

void AuthorWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, as Space does; the button passes it on
    // to us because it is never the default one.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == closeButton) {
        closeButton->click();
        return;
    }
    FixedDialog::keyPressEvent(event);
}

void AuthorWindow::showNextPhoto() {
    photoIndex = (photoIndex + 1) % int(Photos.size());
    showPhoto();
}

void AuthorWindow::showPhoto() {
    photo->setPicture(ScreenPicture(QLatin1String(Photos[photoIndex]), this));
}

void AuthorWindow::closeOnShiftEscape() {
    if (keys.isDown(VK_SHIFT) && keys.isDown(VK_ESCAPE))
        close();
}
