#include "ComProperty.h"

#include <docmodel/common/General.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlUtils.h>

#include <QCoreApplication>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QXmlStreamWriter>

ComProperty::ComProperty() = default;

ComProperty::ComProperty(const QDomNode& node)
{
    const RetentionScope retention(node.toElement(), retained_);
    const QDomNamedNodeMap attributes = node.attributes();
    name_ = attributes.namedItem(QStringLiteral("name")).nodeValue();
    required_ = General::str2Bool(
        XmlUtils::collapseWhiteSpace(attributes.namedItem(QStringLiteral("required")).nodeValue()), false);
    type_ = attributes.namedItem(QStringLiteral("propertyType")).nodeValue();
    defaultValue_ = attributes.namedItem(QStringLiteral("defaultValue")).nodeValue();
    description_ = attributes.namedItem(QStringLiteral("description")).nodeValue();
}

ComProperty::~ComProperty() = default;

ComProperty* ComProperty::clone() const { return new ComProperty(*this); }

QString ComProperty::type() const { return QStringLiteral("corvena:property"); }

void ComProperty::write(QXmlStreamWriter& writer) const
{
    writer.writeEmptyElement(type());
    writer.writeAttribute(QStringLiteral("name"), name_);
    writer.writeAttribute(QStringLiteral("required"), General::bool2Str(required_));
    writer.writeAttribute(QStringLiteral("propertyType"), type_);
    writer.writeAttribute(QStringLiteral("defaultValue"), defaultValue_);
    writer.writeAttribute(QStringLiteral("description"), description_);
    retained_.attachTo(writer);
}

QString ComProperty::name() const { return name_; }
void ComProperty::setName(const QString& name) { name_ = name; }
bool ComProperty::isRequired() const { return required_; }
void ComProperty::setRequired(bool required) { required_ = required; }
QString ComProperty::getType() const { return type_; }
void ComProperty::setType(const QString& type) { type_ = type; }
QString ComProperty::getDefaultValue() const { return defaultValue_; }
void ComProperty::setDefaultValue(const QString& defaultValue) { defaultValue_ = defaultValue; }
QString ComProperty::getDescription() const { return description_; }
void ComProperty::setDescription(const QString& description) { description_ = description; }

bool ComProperty::validate() const
{
    return !name_.isEmpty() && !type_.isEmpty();
}

void ComProperty::findErrors(QVector<QString>& errors, const QString& context) const
{
    const QString ownContext = QCoreApplication::translate("ComProperty", "COM property '%1'").arg(name_);
    if (name_.isEmpty())
    {
        errors.append(QCoreApplication::translate("ComProperty", "No name specified for a COM property in %1")
                          .arg(context));
    }
    if (type_.isEmpty())
    {
        errors.append(QCoreApplication::translate("ComProperty", "No type specified for %1").arg(ownContext));
    }
}

RetainedElements& ComProperty::getRetainedElements() { return retained_; }

const RetainedElements& ComProperty::getRetainedElements() const { return retained_; }
