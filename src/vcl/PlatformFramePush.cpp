#include "PlatformFramePush.h"

#include <QByteArray>
#include <QtGlobal>

void PushFramesThroughTheDisplayConnection()
{
    // Read by Qt's X platform when it connects.
    constexpr const char* kNoSharedMemory = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(kNoSharedMemory))
        qputenv(kNoSharedMemory, QByteArray("1"));
}
