/*
 * Both answers rest on Qt's platform name: one starting with "wayland" makes them false.
 */
#include "ui/PlatformAbilities.h"

#include <QGuiApplication>

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

bool PointerCanBeMoved() {
    return !OnWayland();
}

bool WindowOpacityShown() {
    return !OnWayland();
}
