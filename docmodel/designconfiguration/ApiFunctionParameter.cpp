/*
 * Reads one function parameter from the attributes of its element, and writes and checks it. All
 * values are plain strings except the COM direction and the index of the parameter it depends on,
 * which are converted on the way in and out and have a value of their own for "none". The owning
 * function calls write(), validate() and findErrors() for each of its parameters. Uniqueness of
 * names is checked there, since a parameter doesn't know its siblings.
 */
#include "ApiFunctionParameter.h"

#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlUtils.h>

#include <QCoreApplication>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QXmlStreamWriter>

ApiFunctionParameter::ApiFunctionParameter() = default;

ApiFunctionParameter::ApiFunctionParameter(const QDomNode& node)
{
    // Has to stay a named local, so that it lasts until the constructor has read everything.
    const RetentionScope retention(node.toElement(), retained_);
    const QDomNamedNodeMap attributes = node.attributes();
    // An absent attribute gives a null node, whose value is an empty string, so absent and empty
    // attributes look alike to the code below.
    auto attribute = [&attributes](const char* name) {
        return attributes.namedItem(QLatin1String(name)).nodeValue();
    };
    name_ = attribute("name");
    type_ = attribute("type");
    comTransferType_ = attribute("transferType");
    // An unknown or missing direction becomes the invalid one, which write() leaves out.
    comDirection_ = DirectionTypes::str2Direction(XmlUtils::collapseWhiteSpace(attribute("comDirection")),
        DirectionTypes::DIRECTION_INVALID);
    contentSource_ = attribute("contentSource");

    // A missing index means no dependency, not a dependency on the first parameter.
    bool isNumber = false;
    // toInt() returns 0 on failure, and 0 is also a real index, so only the flag tells them apart:
    // "0" gives 0, "2" gives 2, and an empty or non-numeric text gives -1.
    const int index = attribute("dependentParamIndex").toInt(&isNumber, 10);
    dependentParameterIndex_ = isNumber ? index : -1;

    description_ = attribute("description");
}

QString ApiFunctionParameter::name() const { return name_; }
void ApiFunctionParameter::setName(const QString& name) { name_ = name; }
QString ApiFunctionParameter::getType() const { return type_; }
void ApiFunctionParameter::setType(const QString& type) { type_ = type; }
QString ApiFunctionParameter::getComTransferType() const { return comTransferType_; }
void ApiFunctionParameter::setComTransferType(const QString& transferType) { comTransferType_ = transferType; }
DirectionTypes::Direction ApiFunctionParameter::getComDirection() const { return comDirection_; }
void ApiFunctionParameter::setComDirection(DirectionTypes::Direction direction) { comDirection_ = direction; }
QString ApiFunctionParameter::getContentSource() const { return contentSource_; }
void ApiFunctionParameter::setContentSource(const QString& contentSource) { contentSource_ = contentSource; }
int ApiFunctionParameter::getDependentParameterIndex() const { return dependentParameterIndex_; }
void ApiFunctionParameter::setDependentParameterIndex(int index) { dependentParameterIndex_ = index; }
const QString& ApiFunctionParameter::getDescription() const { return description_; }
void ApiFunctionParameter::setDescription(const QString& description) { description_ = description; }

void ApiFunctionParameter::write(QXmlStreamWriter& writer) const
{
    // The writer keeps an empty element's tag open only until something other than an attribute is
    // written, so the attributes must follow directly.
    writer.writeEmptyElement(QStringLiteral("corvena:functionParameter"));
    writer.writeAttribute(QStringLiteral("name"), name_);
    writer.writeAttribute(QStringLiteral("type"), type_);
    writer.writeAttribute(QStringLiteral("transferType"), comTransferType_);
    if (comDirection_ != DirectionTypes::DIRECTION_INVALID)
    {
        writer.writeAttribute(QStringLiteral("comDirection"), DirectionTypes::direction2Str(comDirection_));
    }
    writer.writeAttribute(QStringLiteral("contentSource"), contentSource_);
    // Written even for -1, which the constructor parses back to the same "none".
    writer.writeAttribute(QStringLiteral("dependentParamIndex"), QString::number(dependentParameterIndex_));
    writer.writeAttribute(QStringLiteral("description"), description_);
    retained_.attachTo(writer);
}

bool ApiFunctionParameter::validate() const
{
    // The same two conditions as in findErrors(); the transfer type, direction, content source and
    // dependent index are not checked.
    return !name_.isEmpty() && !type_.isEmpty();
}

void ApiFunctionParameter::findErrors(QVector<QString>& errors, const QString& context) const
{
    const QString ownContext =
        QCoreApplication::translate("ApiFunctionParameter", "function parameter '%1'").arg(name_);
    if (name_.isEmpty())
    {
        // Uses the caller's context, because ownContext would show only empty quotes for a
        // parameter without a name.
        errors.append(QCoreApplication::translate("ApiFunctionParameter",
            "No name specified for a function parameter in %1").arg(context));
    }
    if (type_.isEmpty())
    {
        // For a nameless 'int' parameter only the message above appears; with the type missing as
        // well, both are added.
        errors.append(QCoreApplication::translate("ApiFunctionParameter", "No type specified for %1").arg(ownContext));
    }
}

RetainedElements& ApiFunctionParameter::getRetainedElements() { return retained_; }

const RetainedElements& ApiFunctionParameter::getRetainedElements() const { return retained_; }
