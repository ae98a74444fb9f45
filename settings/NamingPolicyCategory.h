#pragma once

#include <QString>
#include <QStringList>

// One naming policy as the settings page edits it: a format with magic words, or a list of
// suggested values.
struct NamingPolicyCategory
{
    enum Kind { FORMAT, SUGGESTED_VALUES };

    QString key;
    QString name;
    Kind kind = SUGGESTED_VALUES;
    QStringList values;
    QStringList magicWords;
};
