#include "ComInterface.h"

#include "ComProperty.h"
#include "RecordXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/XmlUtils.h>

#include <QCoreApplication>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QXmlStreamWriter>

ComInterface::ComInterface() = default;

ComInterface::ComInterface(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        const QString name = child.nodeName();
        const QString text = elementText(child);
        if (name == QLatin1String("ipxact:name"))
        {
            setName(text);
        }
        else if (name == QLatin1String("ipxact:displayName"))
        {
            setDisplayName(text);
        }
        else if (name == QLatin1String("ipxact:description"))
        {
            setDescription(text);
        }
        else if (name == QLatin1String("corvena:comType"))
        {
            comType_ = RecordXml::readVlnvAttributes(child, VLNV::COMDEFINITION);
        }
        else if (name == QLatin1String("corvena:transferType"))
        {
            transferType_ = text;
        }
        else if (name == QLatin1String("corvena:comDirection"))
        {
            direction_ = DirectionTypes::str2Direction(XmlUtils::collapseWhiteSpace(text), DirectionTypes::INOUT);
        }
        else if (name == QLatin1String("corvena:propertyValues"))
        {
            parsePropertyValues(child);
        }
        else if (name == QLatin1String("corvena:comImplementationRef"))
        {
            comImplementation_ = RecordXml::readVlnvAttributes(child, VLNV::COMPONENT);
        }
        else if (name == QLatin1String("corvena:position"))
        {
            defaultPosition_ = XmlUtils::parsePoint(child);
        }
    }
}

ComInterface::~ComInterface() = default;

void ComInterface::parsePropertyValues(const QDomNode& propertyValuesElement)
{
    for (QDomNode child = propertyValuesElement.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("corvena:propertyValue"))
        {
            const QDomNamedNodeMap attributes = child.attributes();
            propertyValues_.insert(attributes.namedItem(QStringLiteral("name")).nodeValue(),
                attributes.namedItem(QStringLiteral("value")).nodeValue());
        }
    }
}

ComInterface* ComInterface::clone() const { return new ComInterface(*this); }

QString ComInterface::type() const { return QStringLiteral("corvena:comInterface"); }

void ComInterface::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(type());
    writer.writeTextElement(QStringLiteral("ipxact:name"), name());
    if (!displayName().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:displayName"), displayName());
    }
    if (!description().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:description"), description());
    }
    RecordXml::writeVlnvElement(writer, QStringLiteral("corvena:comType"), comType_);
    writer.writeTextElement(QStringLiteral("corvena:transferType"), transferType_);
    writer.writeTextElement(QStringLiteral("corvena:comDirection"), DirectionTypes::direction2Str(direction_));
    writePropertyValues(writer);
    RecordXml::writeVlnvElement(writer, QStringLiteral("corvena:comImplementationRef"), comImplementation_);
    if (!defaultPosition_.isNull())
    {
        RecordXml::writeWholePoint(writer, QStringLiteral("corvena:position"), defaultPosition_);
    }
    writer.writeEndElement();
}

void ComInterface::writePropertyValues(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("corvena:propertyValues"));
    for (auto it = propertyValues_.cbegin(); it != propertyValues_.cend(); ++it)
    {
        writer.writeEmptyElement(QStringLiteral("corvena:propertyValue"));
        writer.writeAttribute(QStringLiteral("name"), it.key());
        writer.writeAttribute(QStringLiteral("value"), it.value());
    }
    writer.writeEndElement();
}

const VLNV& ComInterface::getComType() const { return comType_; }

void ComInterface::setComType(const VLNV& vlnv, const QList<QSharedPointer<ComProperty>>* properties)
{
    comType_ = vlnv;
    if (properties)
    {
        for (const QSharedPointer<ComProperty>& property : *properties)
        {
            propertyValues_.insert(property->name(), property->getDefaultValue());
        }
    }
}

const QString& ComInterface::getTransferType() const { return transferType_; }
void ComInterface::setTransferType(const QString& transferType) { transferType_ = transferType; }
DirectionTypes::Direction ComInterface::getDirection() const { return direction_; }
void ComInterface::setDirection(DirectionTypes::Direction direction) { direction_ = direction; }
const QMap<QString, QString>& ComInterface::getPropertyValues() const { return propertyValues_; }
void ComInterface::setPropertyValues(const QMap<QString, QString>& values) { propertyValues_ = values; }
const VLNV& ComInterface::getComImplementation() const { return comImplementation_; }
void ComInterface::setComImplementation(const VLNV& vlnv) { comImplementation_ = vlnv; }
const QPointF& ComInterface::getDefaultPos() const { return defaultPosition_; }
void ComInterface::setDefaultPos(const QPointF& position) { defaultPosition_ = position; }

bool ComInterface::isValid() const
{
    return !name().isEmpty() && (comType_.isEmpty() || comType_.isValid())
        && !propertyValues_.contains(QString())
        && (comImplementation_.isEmpty() || comImplementation_.isValid());
}

bool ComInterface::isValid(QStringList& errors, const QString& context) const
{
    const int errorCount = errors.size();
    const QString ownContext = QCoreApplication::translate("ComInterface", "COM interface '%1'").arg(name());
    if (name().isEmpty())
    {
        errors.append(QCoreApplication::translate("ComInterface", "No name specified for a COM interface in %1")
                          .arg(context));
    }
    if (!comType_.isEmpty() && !comType_.isValid())
    {
        errors.append(QCoreApplication::translate("ComInterface", "Invalid COM type set in %1").arg(ownContext));
    }
    if (propertyValues_.contains(QString()))
    {
        errors.append(QCoreApplication::translate("ComInterface", "No name specified for a property value in %1")
                          .arg(ownContext));
    }
    if (!comImplementation_.isEmpty() && !comImplementation_.isValid())
    {
        errors.append(QCoreApplication::translate("ComInterface", "Invalid COM implementation reference in %1")
                          .arg(ownContext));
    }
    return errors.size() == errorCount;
}
