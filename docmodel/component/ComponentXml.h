#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QString>
#include <QStringList>

// Small steps shared by the component's readers, and by its reader and writer.
namespace ComponentXml
{
// The texts of every element of that name below the node, at any depth, in document order, but
// not from inside what is kept whole (ItemElements).
DOCMODEL_EXPORT QStringList textsBelow(const QDomNode& node, const QString& elementName);
// The texts of the node's own child elements of that name, in document order.
DOCMODEL_EXPORT QStringList childTexts(const QDomNode& node, const QString& elementName);
// The path of a list element of the component's model ("ipxact:ports", say) in the component's
// record of kept elements, where the reader keeps what the list held of other kinds and the writer
// finds it.
DOCMODEL_EXPORT QString modelListPath(const QString& wrapperName);
}
