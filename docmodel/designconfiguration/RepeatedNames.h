#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSet>
#include <QString>

// Tells which names of a list walked in order were met before, so that validators can fail at
// the first repeat and report each repeated name once, at its second occurrence.
class DOCMODEL_EXPORT RepeatedNames
{
public:
    // True when the name was met before.
    bool isRepeat(const QString& name);
    // True only the first time the name is a repeat.
    bool isFirstRepeat(const QString& name);

private:
    QSet<QString> seen_;
    QSet<QString> reported_;
};
