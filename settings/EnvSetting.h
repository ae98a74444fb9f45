#pragma once

#include <QString>

// One named variable of the environment page; names compare and sort without regard to case.
struct EnvSetting
{
    QString name;
    QString value;
    QString fileSuffix;
    QString description;
    bool fromPlugin = false;

    bool operator==(const EnvSetting& other) const
    {
        return name.compare(other.name, Qt::CaseInsensitive) == 0;
    }
    bool operator<(const EnvSetting& other) const
    {
        return name.compare(other.name, Qt::CaseInsensitive) < 0;
    }
};
