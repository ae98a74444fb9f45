/*
 * Converts between access values and their texts through one table indexed by the enum value. The
 * table must therefore keep the order of the enumerators: READ_WRITEONCE is 3 and gives
 * "read-writeOnce".
 */
#include "AccessTypes.h"

namespace
{
const char* const ACCESS_NAMES[] = {"read-write", "read-only", "write-only", "read-writeOnce", "writeOnce"};
}

AccessTypes::Access AccessTypes::str2Access(QString text, Access defaultValue)
{
    for (int i = READ_WRITE; i < ACCESS_COUNT; ++i)
    {
        if (text == QLatin1String(ACCESS_NAMES[i]))
        {
            return static_cast<Access>(i);
        }
    }
    return defaultValue;
}

QString AccessTypes::access2Str(Access access)
{
    if (access >= READ_WRITE && access < ACCESS_COUNT)
    {
        return QLatin1String(ACCESS_NAMES[access]);
    }
    return QString();
}
