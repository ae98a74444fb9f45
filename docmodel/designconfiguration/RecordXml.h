#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/VLNV.h>

#include <QPointF>
#include <QString>

class QDomNode;
class QXmlStreamWriter;

// XML forms shared by the system's own records of designs and components.
namespace RecordXml
{
// The attributes vendor, library, name and version as they stand, also when some are missing,
// so that a reference saved incomplete comes back as it was saved.
DOCMODEL_EXPORT VLNV readVlnvAttributes(const QDomNode& node, VLNV::IPXactType type);
// The four attributes on the element just started, each also when empty.
DOCMODEL_EXPORT void writeVlnvAttributes(QXmlStreamWriter& writer, const VLNV& vlnv);
// An empty element holding the four attributes.
DOCMODEL_EXPORT void writeVlnvElement(QXmlStreamWriter& writer, const QString& elementName, const VLNV& vlnv);

// An empty element with the attributes "x" and "y", each cut toward zero to a whole number.
DOCMODEL_EXPORT void writeWholePoint(QXmlStreamWriter& writer, const QString& elementName, const QPointF& point);
}
