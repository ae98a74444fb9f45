#pragma once

#include <QString>
#include <QStringList>

namespace UniqueName
{
// The name when no taken name equals it; otherwise the name without a trailing "_" and number,
// followed by "_1", "_2" and so on up to the first that is free.
QString among(const QString& name, const QStringList& taken);
}
