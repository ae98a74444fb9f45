#pragma once

#include <QtGlobal>

// The icons of the library views live in this static library; its resources are registered by
// hand, since nothing else pulls them into the program.
inline void loadLibraryIcons()
{
    Q_INIT_RESOURCE(LibraryIcons);
}
