/*
 * Turns a software instance into XML and back. The node constructor hands each child element to
 * readChild, which picks the field by the element's name and passes over names it does not know.
 * The write method and its helpers emit the same names, so a change on one side needs the matching
 * change on the other. Children may be read in a different order from the fixed one used for
 * writing. Much of the state lives in the ComponentInstance base and is reached through its
 * setters and getters, while the file set reference, the mapping and the COM interfaces are held
 * here.
 */
#include "SWInstance.h"

#include "ComInterface.h"
#include "RecordXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QXmlStreamWriter>

namespace
{
QString attribute(const QDomNode& node, const QString& name)
{
    // Empty for a missing attribute, so the readers below do not test for absence.
    return node.attributes().namedItem(name).nodeValue();
}
}

SWInstance::SWInstance() = default;

SWInstance::SWInstance(const SWInstance& other) :
    VendorExtension(other),
    ComponentInstance(other),
    fileSetRef_(other.fileSetRef_),
    mapping_(other.mapping_)
{
    // Copying the list itself would share the ComInterface objects between both instances, so a
    // new one is made for each entry.
    copyComInterfaces(other);
}

SWInstance& SWInstance::operator=(const SWInstance& other)
{
    // Without this test a self-assignment would clear comInterfaces_ and then copy from the
    // emptied list.
    if (this != &other)
    {
        ComponentInstance::operator=(other);
        fileSetRef_ = other.fileSetRef_;
        mapping_ = other.mapping_;
        comInterfaces_.clear();
        copyComInterfaces(other);
    }
    return *this;
}

SWInstance::SWInstance(const QDomNode& node)
{
    // A field whose child is missing keeps the value it got from default construction; comments
    // and whitespace between the elements are passed over.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isElement())
        {
            readChild(child);
        }
    }
}

SWInstance::~SWInstance() = default;

void SWInstance::copyComInterfaces(const SWInstance& other)
{
    for (const QSharedPointer<ComInterface>& interface : other.comInterfaces_)
    {
        // Entries can be dereferenced without a null check because the list is filled only here
        // and in parseComInterfaces, each time with a new object.
        comInterfaces_.append(QSharedPointer<ComInterface>(new ComInterface(*interface)));
    }
}

void SWInstance::readChild(const QDomNode& child)
{
    // The prefix is part of the comparison, so the same element under another prefix is not
    // recognised.
    const QString name = child.nodeName();
    const QString text = elementText(child);
    if (name == QLatin1String("corvena:instanceName"))
    {
        setInstanceName(text);
    }
    else if (name == QLatin1String("corvena:displayName"))
    {
        setDisplayName(text);
    }
    else if (name == QLatin1String("corvena:description"))
    {
        setDescription(text);
    }
    else if (name == QLatin1String("corvena:componentRef"))
    {
        setComponentRef(createComponentReference(child));
    }
    else if (name == QLatin1String("corvena:fileSetRef"))
    {
        fileSetRef_ = text;
    }
    else if (name == QLatin1String("corvena:mapping"))
    {
        // The identifier sits in an attribute, not in the text. An unmapped instance is written
        // with an empty hwRef and so reads back as unmapped.
        mapping_ = attribute(child, QStringLiteral("hwRef"));
    }
    else if (name == QLatin1String("corvena:position"))
    {
        setPosition(parseSinglePoint(child));
    }
    else if (name == QLatin1String("corvena:imported"))
    {
        setImportRef(attribute(child, QStringLiteral("importRef")));
    }
    else if (name == QLatin1String("corvena:comInterfaces"))
    {
        // Interfaces are appended, so a second list element adds to the first instead of replacing
        // it.
        parseComInterfaces(child);
    }
    else if (name == QLatin1String("corvena:propertyValues"))
    {
        parsePropertyValues(child);
    }
    else if (name == QLatin1String("corvena:apiInterfacePositions"))
    {
        // Collected in a map first: of two positions with the same apiRef in this element only the
        // last is passed on, and the updates run in key order.
        const QMap<QString, QPointF> positions = createMappedPositions(child, QStringLiteral("apiRef"));
        for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        {
            updateApiInterfacePosition(it.key(), it.value());
        }
    }
    else if (name == QLatin1String("corvena:comInterfacePositions"))
    {
        const QMap<QString, QPointF> positions = createMappedPositions(child, QStringLiteral("comRef"));
        for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        {
            updateComInterfacePosition(it.key(), it.value());
        }
    }
    else if (name == QLatin1String("corvena:draft"))
    {
        // The presence of the element is the flag; its content does not matter.
        setDraft(true);
    }
}

QSharedPointer<ConfigurableVLNVReference> SWInstance::createComponentReference(const QDomNode& node) const
{
    QSharedPointer<ConfigurableVLNVReference> reference(
        new ConfigurableVLNVReference(RecordXml::readVlnvAttributes(node, VLNV::COMPONENT)));

    // When the element is absent this is a null element without children, so the loop does not run
    // and no values are added.
    const QDomElement values = node.firstChildElement(QStringLiteral("ipxact:configurableElementValues"));
    for (QDomNode value = values.firstChild(); !value.isNull(); value = value.nextSibling())
    {
        if (value.isElement())
        {
            reference->getConfigurableElementValues()->append(parseConfigurableElement(value));
        }
    }
    return reference;
}

QSharedPointer<ConfigurableElementValue> SWInstance::parseConfigurableElement(const QDomNode& node) const
{
    QSharedPointer<ConfigurableElementValue> value(new ConfigurableElementValue());
    value->setConfigurableValue(elementText(node));
    // The attributes are carried over whatever their names, and writeComponentReference puts them
    // back next to the text.
    const QMap<QString, QString> attributes = XmlUtils::parseAttributes(node);
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
    {
        value->insertAttribute(it.key(), it.value());
    }
    return value;
}

void SWInstance::parsePropertyValues(const QDomNode& node)
{
    // A repeated name keeps its last value: "w" with 8 and then with 16 leaves one entry, 16. An
    // entry without a name attribute is stored under the empty name.
    QMap<QString, QString> values;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("corvena:propertyValue"))
        {
            values.insert(attribute(child, QStringLiteral("name")), attribute(child, QStringLiteral("value")));
        }
    }
    // Handed over as a whole, also when no property value was found.
    setPropertyValues(values);
}

void SWInstance::parseComInterfaces(const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("corvena:comInterface"))
        {
            comInterfaces_.append(QSharedPointer<ComInterface>(new ComInterface(child)));
        }
    }
}

QMap<QString, QPointF> SWInstance::createMappedPositions(const QDomNode& node,
    const QString& referenceAttribute) const
{
    // Any element counts whatever its name; comments and text are no positions.
    QMap<QString, QPointF> positions;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isElement())
        {
            // An element without the reference attribute lands under the empty key, and a later
            // equal key replaces the earlier entry.
            positions.insert(attribute(child, referenceAttribute), parseSinglePoint(child));
        }
    }
    return positions;
}

QPointF SWInstance::parseSinglePoint(const QDomNode& node) const
{
    return XmlUtils::parsePoint(node);
}

// The caller owns the returned object.
SWInstance* SWInstance::clone() const { return new SWInstance(*this); }

QString SWInstance::type() const { return QStringLiteral("corvena:swInstance"); }

// Optional parts are left out when empty, but the instance name, the mapping and the position are
// written in any case. Each helper closes the elements it opens, so the last writeEndElement
// closes the instance itself.
void SWInstance::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(type());
    writer.writeTextElement(QStringLiteral("corvena:instanceName"), getInstanceName());
    if (!getDisplayName().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("corvena:displayName"), getDisplayName());
    }
    if (!getDescription().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("corvena:description"), getDescription());
    }
    writeComponentReference(writer);
    if (!fileSetRef_.isEmpty())
    {
        writer.writeTextElement(QStringLiteral("corvena:fileSetRef"), fileSetRef_);
    }

    writer.writeEmptyElement(QStringLiteral("corvena:mapping"));
    writer.writeAttribute(QStringLiteral("hwRef"), mapping_);
    RecordXml::writeWholePoint(writer, QStringLiteral("corvena:position"), getPosition());

    if (isImported())
    {
        writer.writeEmptyElement(QStringLiteral("corvena:imported"));
        writer.writeAttribute(QStringLiteral("importRef"), getImportRef());
    }
    if (isDraft())
    {
        writer.writeEmptyElement(QStringLiteral("corvena:draft"));
    }
    writeComInterfaces(writer);
    writePropertyValues(writer);
    writeMappedPosition(writer, getApiInterfacePositions(), QStringLiteral("corvena:apiInterfacePosition"),
        QStringLiteral("apiRef"));
    writeMappedPosition(writer, getComInterfacePositions(), QStringLiteral("corvena:comInterfacePosition"),
        QStringLiteral("comRef"));
    writer.writeEndElement();
}

void SWInstance::writeComponentReference(QXmlStreamWriter& writer) const
{
    const QSharedPointer<ConfigurableVLNVReference> reference = getComponentRef();
    // No element is written for an absent or empty reference, so reading the result back does not
    // call setComponentRef.
    if (!reference || reference->isEmpty())
    {
        return;
    }
    const auto values = reference->getConfigurableElementValues();
    // Without configurable values one empty element is enough; the longer form below needs
    // separate start and end tags to hold its children.
    if (values->isEmpty())
    {
        writer.writeEmptyElement(QStringLiteral("corvena:componentRef"));
        writeVLNVasAttributes(writer, *reference);
        return;
    }

    writer.writeStartElement(QStringLiteral("corvena:componentRef"));
    // The attributes must come before the first child, because the stream writer takes them only
    // directly after a start tag.
    writeVLNVasAttributes(writer, *reference);
    writer.writeStartElement(QStringLiteral("ipxact:configurableElementValues"));
    for (const QSharedPointer<ConfigurableElementValue>& value : *values)
    {
        writer.writeStartElement(QStringLiteral("ipxact:configurableElementValue"));
        XmlUtils::writeAttributes(writer, value->getAttributes());
        writer.writeCharacters(value->getConfigurableValue());
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

void SWInstance::writeVLNVasAttributes(QXmlStreamWriter& writer, const VLNV& vlnv) const
{
    RecordXml::writeVlnvAttributes(writer, vlnv);
}

void SWInstance::writeComInterfaces(QXmlStreamWriter& writer) const
{
    // An empty wrapper would carry no information: reading without it leaves the list just as
    // empty.
    if (comInterfaces_.isEmpty())
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("corvena:comInterfaces"));
    for (const QSharedPointer<ComInterface>& interface : comInterfaces_)
    {
        interface->write(writer);
    }
    writer.writeEndElement();
}

void SWInstance::writePropertyValues(QXmlStreamWriter& writer) const
{
    // Held in a local so that both iterators belong to the same map. The entries come out sorted
    // by name, not in the order they were set.
    const QMap<QString, QString> values = getPropertyValues();
    if (values.isEmpty())
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("corvena:propertyValues"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        writer.writeEmptyElement(QStringLiteral("corvena:propertyValue"));
        writer.writeAttribute(QStringLiteral("name"), it.key());
        writer.writeAttribute(QStringLiteral("value"), it.value());
    }
    writer.writeEndElement();
}

void SWInstance::writeMappedPosition(QXmlStreamWriter& writer, const QMap<QString, QPointF>& positions,
    const QString& itemName, const QString& referenceAttribute) const
{
    if (positions.isEmpty())
    {
        return;
    }
    // The wrapper's name is the item's name plus "s": corvena:apiInterfacePosition gives
    // corvena:apiInterfacePositions, which readChild looks for. A new kind of item has to form its
    // plural the same way.
    writer.writeStartElement(itemName + QLatin1Char('s'));
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        writer.writeEmptyElement(itemName);
        writer.writeAttribute(referenceAttribute, it.key());
        // Fractions are dropped toward zero: (12.9, -4.2) is stored as x 12 and y -4.
        writer.writeAttribute(QStringLiteral("x"), QString::number(static_cast<qint64>(it.value().x())));
        writer.writeAttribute(QStringLiteral("y"), QString::number(static_cast<qint64>(it.value().y())));
    }
    writer.writeEndElement();
}

const QString& SWInstance::getFileSetRef() const { return fileSetRef_; }
void SWInstance::setFileSetRef(const QString& fileSetName) { fileSetRef_ = fileSetName; }
const QString& SWInstance::getMapping() const { return mapping_; }
void SWInstance::setMapping(const QString& hardwareInstanceId) { mapping_ = hardwareInstanceId; }
