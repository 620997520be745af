#pragma once
// Every window but the first belongs to another one: the window system keeps
// it above its owner, so a click on the owner cannot bury it.
class QWidget;

// The window that `window` belongs to when it is shown now: the modal window
// on top (the game window while it is shown, or a dialog over it), else the
// program's visible main window (the splash); none before anything is shown.
QWidget* CurrentOwner(const QWidget* window);

// Makes the current owner the transient parent of `window`'s native window;
// called before each showing, since the owner may change between showings.
void AttachToOwner(QWidget* window);

// Gives the focus back to the modal window whenever a window that owns it
// takes the focus: a compositor that focuses a clicked window under a dialog
// that blocks it (sway) would otherwise leave every key with a window that
// ignores them.
void GiveFocusBackToModalWindow();
