#pragma once
// Windows of one fixed size are never maximised. Their flags offer no
// maximise button, but a title bar that the window system leaves to the
// program (Qt's own, on Wayland compositors without server-side decorations)
// offers one anyway: a maximise asked through it is taken back at once.
class QWidget;

void RefuseMaximise(QWidget* window);
