#pragma once

#include <QString>

// One source that an analysed file depends on.
struct FileDependencyDesc
{
    // The referenced file as the analyzer found it.
    QString filename;
    QString description;
};
