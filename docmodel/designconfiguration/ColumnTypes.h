#pragma once

// The kinds of diagram columns and the items a column may hold.
namespace ColumnTypes
{
// A fixed underlying type: a column kind written by a newer tool is kept as it stands.
enum ColumnContentType : int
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
