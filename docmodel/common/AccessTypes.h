#pragma once

#include "DocmodelExport.h"

#include <QString>

namespace AccessTypes
{
enum Access : int
{
    READ_WRITE = 0,
    READ_ONLY,
    WRITE_ONLY,
    READ_WRITEONCE,
    WRITEONCE,
    ACCESS_COUNT // not given; its text is empty
};

// The value whose text equals the given one exactly, otherwise the default.
DOCMODEL_EXPORT Access str2Access(QString text, Access defaultValue);
DOCMODEL_EXPORT QString access2Str(Access access);
}
