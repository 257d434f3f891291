#include "print/gui_application.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace tarvio::print {

namespace {

// Qt's notes on its surroundings (no runtime folder, a painter that could not begin) are not
// the command's messages: only its critical and fatal ones reach standard error.
void KeepSeriousMessages(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr)
        return;
    qInstallMessageHandler(KeepSeriousMessages);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tarvio-cli";
    static char* argv[] = {name, nullptr};
    // Held by Qt's own instance pointer until the process ends.
    new QGuiApplication(argc, argv);
}

} // namespace tarvio::print
