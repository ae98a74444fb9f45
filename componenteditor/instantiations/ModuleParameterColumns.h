#pragma once

// The columns of the module parameter table: the parameter columns with the data type and the
// usage type between them.
namespace ModuleParameterColumns
{
enum Column
{
    NAME = 0,
    DISPLAY_NAME,
    DESCRIPTION,
    ID,
    DATA_TYPE,
    TYPE,
    VALUE,
    CHOICE,
    MINIMUM,
    MAXIMUM,
    USAGE_TYPE,
    RESOLVE,
    BITWIDTH_LEFT,
    BITWIDTH_RIGHT,
    ARRAY_LEFT,
    ARRAY_RIGHT,
    USAGE_COUNT,
    COLUMN_COUNT
};
}
