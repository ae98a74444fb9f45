/*
 * Reads and writes references and points as XML attributes, so that the records built on these
 * functions share one set of attribute names.
 */
#include "RecordXml.h"

#include <docmodel/common/ChildText.h>

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QXmlStreamWriter>

namespace
{
QString attribute(const QDomNode& node, const QString& name)
{
    // A missing attribute gives a null node, whose value is an empty string, so absent and empty
    // read the same.
    return node.attributes().namedItem(name).nodeValue();
}
}

VLNV RecordXml::readVlnvAttributes(const QDomNode& node, VLNV::IPXactType type)
{
    return VLNV(type, attribute(node, QStringLiteral("vendor")), attribute(node, QStringLiteral("library")),
        attribute(node, QStringLiteral("name")), attribute(node, QStringLiteral("version")));
}

void RecordXml::writeVlnvAttributes(QXmlStreamWriter& writer, const VLNV& vlnv)
{
    writer.writeAttribute(QStringLiteral("vendor"), vlnv.getVendor());
    writer.writeAttribute(QStringLiteral("library"), vlnv.getLibrary());
    writer.writeAttribute(QStringLiteral("name"), vlnv.getName());
    writer.writeAttribute(QStringLiteral("version"), vlnv.getVersion());
}

void RecordXml::writeVlnvElement(QXmlStreamWriter& writer, const QString& elementName, const VLNV& vlnv)
{
    // The writer keeps this tag open until the next node, so the attributes have to follow at
    // once.
    writer.writeEmptyElement(elementName);
    writeVlnvAttributes(writer, vlnv);
}

void RecordXml::writeWholePoint(QXmlStreamWriter& writer, const QString& elementName, const QPointF& point)
{
    writer.writeEmptyElement(elementName);
    // The cast also avoids the default format for doubles, which turns 1234567.0 into
    // "1.23457e+06"; -3.7 gives "-3".
    writer.writeAttribute(QStringLiteral("x"), QString::number(static_cast<qint64>(point.x())));
    writer.writeAttribute(QStringLiteral("y"), QString::number(static_cast<qint64>(point.y())));
}
