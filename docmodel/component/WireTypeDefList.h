#pragma once

#include "WireTypeDef.h"

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>

// The per-view type queries and setters that wires and transactional bodies share.
// A null list answers with empty results; the setters need a list.
namespace WireTypeDefList
{
using List = QList<QSharedPointer<WireTypeDef>>;

DOCMODEL_EXPORT QString typeName(const QSharedPointer<List>& list, const QString& viewName);
DOCMODEL_EXPORT void setTypeName(const QSharedPointer<List>& list, const QString& typeName,
                                 const QString& viewName);
DOCMODEL_EXPORT QString typeDefinition(const QSharedPointer<List>& list, const QString& typeName);
DOCMODEL_EXPORT void setTypeDefinition(const QSharedPointer<List>& list, const QString& typeName,
                                       const QString& typeDefinition);
DOCMODEL_EXPORT QStringList typeDefinitions(const QSharedPointer<List>& list);
DOCMODEL_EXPORT bool hasType(const QSharedPointer<List>& list, const QString& viewName);
DOCMODEL_EXPORT bool hasTypeDefinitions(const QSharedPointer<List>& list);
// A new list holding a copy of each non-null entry.
DOCMODEL_EXPORT QSharedPointer<List> copy(const QSharedPointer<List>& list);
}
