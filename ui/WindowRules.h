#pragma once
// How the program's windows behave among the others: where they stand, who
// owns them, how they are shown modally and kept from being maximised.
#include <QWidget>

// Places the window, frame included, in the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

// Shows the form application-modal and runs a nested event loop until the
// program hides it again (closed, or hidden by its own code; minimising does
// not count). Every timer of the program keeps ticking meanwhile.
void ShowModal(QWidget* form);

// Windows of one fixed size are never maximised. Their flags offer no
// maximise button, but a title bar that the window system leaves to the
// program (Qt's own, on Wayland compositors without server-side decorations)
// offers one anyway: a maximise asked through it is taken back at once.
void RefuseMaximise(QWidget* window);

// Every window but the first belongs to another one: the window system keeps
// it above its owner, so a click on the owner cannot bury it.
//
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
