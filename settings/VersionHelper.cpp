#include "VersionHelper.h"

namespace
{
const int VERSION_MAJOR = 3;
const int VERSION_MINOR = 4;
const int VERSION_BUILD = 0;
const int VERSION_BITS = 64;
}

QString getVersionWithBits()
{
    return QStringLiteral("%1.%2.%3 %4-bit").arg(VERSION_MAJOR).arg(VERSION_MINOR).arg(VERSION_BUILD).arg(VERSION_BITS);
}

void upgradeSettings(QWidget* /*parent*/)
{
}
