#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QString>
#include <QStringList>

// Small reading steps shared by the port, view and instantiation readers.
namespace ComponentXml
{
// The texts of every element of that name below the node, at any depth, in document order, but
// not from inside what is kept whole (ItemElements).
DOCMODEL_EXPORT QStringList textsBelow(const QDomNode& node, const QString& elementName);
// The texts of the node's own child elements of that name, in document order.
DOCMODEL_EXPORT QStringList childTexts(const QDomNode& node, const QString& elementName);
}
