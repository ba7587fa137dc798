/*
 * Hooks Qt's message output to notice a dead X connection before Qt's own exit runs. Each message
 * is first passed on to the earlier handler or to standard error; one of warning level or above
 * then has the connection checked, and an error there ends the process. On a platform other than X
 * there is no connection to check, so messages are just passed on.
 */
#include "PlatformDisplay.h"

#include <QGuiApplication>
#include <QString>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

bool DisplayConnectionBroken()
{
    const QGuiApplication* application = qGuiApp;
    if (!application)
        return false;
    const auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return connection && xcb_connection_has_error(connection) != 0;
}

// Qt reports a broken display connection with a warning right before it calls exit(1).
void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtDebugMsg || type == QtInfoMsg || !DisplayConnectionBroken())
        return;
    std::fputs("The connection to the display is lost: the program ends at once, without committing.\n", stderr);
    // _Exit need not flush open streams, so this comes first.
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

void EndAtOnceWhenTheDisplayIsLost()
{
    // The static runs the installation once. A second one would get HandleQtMessage back as the
    // previous handler, and it would then call itself without end.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(HandleQtMessage);
        return true;
    }();
    (void)installed;
}
