/*
 * Strips one enclosing pair of quotes from the path and joins both texts in the locale's encoding.
 */
#include "DatabaseAddress.h"

std::string DatabaseAddress(const QString& serverName, const QString& fileBoxText)
{
    QString path = fileBoxText;
    // The size test matters for a lone quote, which both starts and ends the text.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    return serverName.toLocal8Bit().toStdString() + ":" + path.toLocal8Bit().toStdString();
}
