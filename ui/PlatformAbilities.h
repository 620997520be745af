#pragma once
// What the window system lets the program do: X11 and Windows move the mouse
// pointer and make whole windows translucent; Wayland leaves the pointer to
// the player and windows opaque unless they paint with alpha themselves.
bool PointerCanBeMoved();
bool WindowOpacityShown();
