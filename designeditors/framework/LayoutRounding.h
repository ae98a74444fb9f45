#pragma once

#include <cstdlib>

namespace LayoutRounding
{
// The integer's magnitude up to the next multiple of 10, keeping its sign: 15 gives 20, -15 gives -20.
inline int roundUp10(int value)
{
    const int magnitude = std::abs(value);
    const int rounded = (magnitude + 9) / 10 * 10;
    return value < 0 ? -rounded : rounded;
}
}
