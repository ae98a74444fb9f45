#include "ParameterReader.h"

#include "Array.h"
#include "GenericVendorExtension.h"
#include "NameGroupReader.h"
#include "Parameter.h"
#include "RetentionScope.h"
#include "Vector.h"
#include "XmlUtils.h"

#include <docmodel/common/ChildText.h>

#include <QDomElement>
#include <QDomNamedNodeMap>

namespace
{
// The count of references is kept under its plain name; files carry it in the program's own
// namespace, those written before also as a plain attribute, which the schema refuses.
const QString USAGE_COUNT = QStringLiteral("usageCount");
const QString WRITTEN_USAGE_COUNT = QStringLiteral("corvena:usageCount");

// The value type, its sign and the resolve mode take fixed words, read as the schema reads them.
bool takesFixedWords(const QString& attribute)
{
    return attribute == QLatin1String("type") || attribute == QLatin1String("resolve") ||
        attribute == QLatin1String("sign");
}

// Only element children give bounds: a comment must not turn into an empty pair.
template <typename Bounds>
void parseBounds(const QDomNode& parameterNode, const QString& listName, QList<QSharedPointer<Bounds>>& list)
{
    const QDomElement listElement = parameterNode.firstChildElement(listName);
    for (QDomElement child = listElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        list.append(QSharedPointer<Bounds>(new Bounds(childText(child, QStringLiteral("ipxact:left")),
            childText(child, QStringLiteral("ipxact:right")))));
    }
}
}

ParameterReader::ParameterReader(QObject* parent) : QObject(parent) {}

QSharedPointer<Parameter> ParameterReader::createParameterFrom(const QDomNode& parameterNode) const
{
    QSharedPointer<Parameter> parameter(new Parameter());
    parseParameter(parameterNode, parameter);
    return parameter;
}

void ParameterReader::parseParameter(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const
{
    const RetentionScope retention(parameterNode.toElement(), parameter->getRetainedElements());
    parseAttributes(parameterNode, parameter);
    NameGroupReader().parseNameGroup(parameterNode, parameter);
    parseVectors(parameterNode, parameter);
    parseArrays(parameterNode, parameter);
    parseValue(parameterNode, parameter);
    parseVendorExtensions(parameterNode, parameter);
}

void ParameterReader::parseAttributes(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const
{
    // Empty values are not stored; skipping them keeps the fresh identifier when the file's
    // "parameterId" is empty, instead of leaving the parameter with none.
    RetentionScope::keepAttributes(parameterNode);
    for (const auto& attribute : XmlUtils::attributesOf(parameterNode))
    {
        if (!attribute.second.isEmpty() && attribute.first != WRITTEN_USAGE_COUNT)
        {
            parameter->setAttribute(attribute.first,
                takesFixedWords(attribute.first) ? XmlUtils::collapseWhiteSpace(attribute.second) : attribute.second);
        }
    }
    // The namespaced count wins over a plain one beside it.
    const QDomNode usageCount = parameterNode.attributes().namedItem(WRITTEN_USAGE_COUNT);
    if (!usageCount.isNull() && !usageCount.nodeValue().isEmpty())
    {
        parameter->setAttribute(USAGE_COUNT, usageCount.nodeValue());
    }
}

void ParameterReader::parseVectors(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const
{
    parseBounds(parameterNode, QStringLiteral("ipxact:vectors"), *parameter->getVectors());
}

void ParameterReader::parseArrays(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const
{
    parseBounds(parameterNode, QStringLiteral("ipxact:arrays"), *parameter->getArrays());
}

void ParameterReader::parseValue(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const
{
    const QDomElement valueElement = parameterNode.firstChildElement(QStringLiteral("ipxact:value"));
    parameter->setValue(elementText(valueElement));
    RetentionScope::keepAttributes(valueElement);

    for (const auto& attribute : XmlUtils::attributesOf(valueElement))
    {
        parameter->setValueAttribute(attribute.first, attribute.second);
    }
}

void ParameterReader::parseVendorExtensions(const QDomNode& parameterNode, QSharedPointer<Parameter> parameter) const
{
    const QDomElement extensions = parameterNode.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));
    for (QDomNode child = extensions.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        parameter->getVendorExtensions()->append(
            QSharedPointer<VendorExtension>(new GenericVendorExtension(child)));
    }
}
