/*
 * Builds an EnumeratedValue from its XML element: the usage comes from an attribute, the name
 * group, value and vendor extensions from below the node. All parse steps fill the same new
 * object, which is then handed to the caller.
 */
#include "EnumeratedValueReader.h"

#include "MemoryXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>

EnumeratedValueReader::EnumeratedValueReader(QObject* parent)
    : CommonItemsReader(parent)
{
}

EnumeratedValueReader::~EnumeratedValueReader() = default;

QSharedPointer<EnumeratedValue> EnumeratedValueReader::createEnumeratedValueFrom(
    const QDomNode& node) const
{
    QSharedPointer<EnumeratedValue> value(new EnumeratedValue());
    // Must stay a named variable: it then lives until the function returns and covers the parse
    // steps, whereas a temporary would end with this statement.
    const RetentionScope retention(node.toElement(), value->getRetainedElements());
    parseUsage(node.toElement(), value);
    parseNameGroup(node, value);
    parseValue(node, value);
    parseVendorExtensions(node, value);
    return value;
}

void EnumeratedValueReader::parseUsage(const QDomElement& element,
                                       QSharedPointer<EnumeratedValue> value) const
{
    // A missing attribute leaves the usage at USAGE_UNSET. An unknown spelling ends in the same
    // state, through the default passed here.
    if (element.hasAttribute(QStringLiteral("usage")))
    {
        value->setUsage(EnumeratedValue::str2Usage(element.attribute(QStringLiteral("usage")),
                                                   EnumeratedValue::USAGE_UNSET));
    }
}

void EnumeratedValueReader::parseNameGroup(const QDomNode& node,
                                           QSharedPointer<EnumeratedValue> value) const
{
    NameGroupReader().parseNameGroup(node, value);
}

void EnumeratedValueReader::parseValue(const QDomNode& node,
                                       QSharedPointer<EnumeratedValue> value) const
{
    // The text is stored without evaluating it, so judging it is left to the validator.
    value->setValue(childText(node, QStringLiteral("ipxact:value")));
}
