#pragma once

// The kinds of diagram columns and the items a column may hold.
namespace ColumnTypes
{
enum ColumnContentType
{
    IO = 0,
    BUSES,
    COMPONENTS,
    MEMORY,
    CUSTOM
};

// Bits of a column's allowed items.
enum ColumnItemType
{
    NONE = 0,
    INTERFACE = 1,
    COMPONENT = 2,
    CHANNEL = 4,
    BRIDGE = 8
};
}
