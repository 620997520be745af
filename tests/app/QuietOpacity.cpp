// The offscreen platform cannot make windows translucent and says so on every
// change of opacity, 255 times per fade: drop just that line from the output.
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler Previous = nullptr;

void DropOpacityWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QLatin1String("This plugin does not support setting window opacity"))
        return;
    Previous(type, context, message);
}

const bool Installed = (Previous = qInstallMessageHandler(DropOpacityWarning), true);

}  // namespace
