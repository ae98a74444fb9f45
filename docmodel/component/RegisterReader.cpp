#include "RegisterReader.h"

#include "FieldReader.h"
#include "MemoryXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>


namespace
{
const QString DIMENSION = QStringLiteral("ipxact:dim");

// The first ipxact:dim gives the dimension; later ones are kept as read.
QString readDimensions(const QDomElement& element, RetainedElements& retained)
{
    QDomElement dimension = element.firstChildElement(DIMENSION);
    const QString first = elementText(dimension);
    for (dimension = dimension.nextSiblingElement(DIMENSION); !dimension.isNull();
         dimension = dimension.nextSiblingElement(DIMENSION))
    {
        retained.retain(dimension, DIMENSION);
    }
    return first;
}
}

RegisterReader::RegisterReader(QObject* parent)
    : CommonItemsReader(parent)
{
}

RegisterReader::~RegisterReader() = default;

QSharedPointer<Register> RegisterReader::createRegisterfrom(const QDomNode& registerNode) const
{
    const QDomElement element = registerNode.toElement();
    QSharedPointer<Register> target(new Register());
    const RetentionScope retention(element, target->getRetainedElements());

    parseNameGroup(registerNode, target);
    parsePresence(element, target);
    parseRegisterDimension(element, target);
    target->setAddressOffset(createAddressOffsetFrom(registerNode));
    parseTypeIdentifier(element, target);
    parseRegisterSize(element, target);
    parseVolatile(element, target);
    parseAccess(element, target);
    parseFields(element, target);
    parseAlternateRegisters(element, target);
    parseParameters(element, target);
    parseVendorExtensions(registerNode, target);
    return target;
}

QSharedPointer<RegisterFile> RegisterReader::createRegisterFileFrom(
    const QDomNode& registerFileNode) const
{
    const QDomElement element = registerFileNode.toElement();
    QSharedPointer<RegisterFile> target(new RegisterFile());
    const RetentionScope retention(element, target->getRetainedElements());

    parseNameGroup(registerFileNode, target);
    parsePresence(element, target);
    parseRegisterFileDimension(element, target);
    target->setAddressOffset(createAddressOffsetFrom(registerFileNode));
    parseTypeIdentifier(element, target);
    parseRegisterFileRange(element, target);
    parseRegisterFileRegisterData(element, target);
    parseParameters(element, target);
    parseVendorExtensions(registerFileNode, target);
    return target;
}

void RegisterReader::parseNameGroup(const QDomNode& node, QSharedPointer<RegisterBase> element) const
{
    NameGroupReader().parseNameGroup(node, element);
}

void RegisterReader::parsePresence(const QDomElement& element,
                                   QSharedPointer<RegisterBase> target) const
{
    const QString isPresent =
        parseIsPresent(element.firstChildElement(QStringLiteral("ipxact:isPresent")));
    if (!isPresent.isEmpty())
        target->setIsPresent(isPresent);
}

void RegisterReader::parseTypeIdentifier(const QDomElement& element,
                                         QSharedPointer<RegisterBase> target) const
{
    const QDomElement identifier = element.firstChildElement(QStringLiteral("ipxact:typeIdentifier"));
    if (!identifier.isNull())
        target->setTypeIdentifier(elementText(identifier));
}

void RegisterReader::parseParameters(const QDomElement& element,
                                     QSharedPointer<RegisterBase> target) const
{
    const QSharedPointer<QList<QSharedPointer<Parameter> > > parameters =
        parseAndCreateParameters(element);
    if (!parameters->isEmpty())
        target->setParameters(parameters);
}

void RegisterReader::parseVolatile(const QDomElement& element,
                                   QSharedPointer<RegisterDefinition> target) const
{
    const QDomElement volatileElement = element.firstChildElement(QStringLiteral("ipxact:volatile"));
    if (!volatileElement.isNull())
        target->setVolatile(XmlBoolean::of(volatileElement).toBool(false));
}

void RegisterReader::parseAccess(const QDomElement& element,
                                 QSharedPointer<RegisterDefinition> target) const
{
    const QDomElement accessElement = element.firstChildElement(QStringLiteral("ipxact:access"));
    if (!accessElement.isNull())
    {
        target->setAccess(AccessTypes::str2Access(elementWord(accessElement),
                                                  AccessTypes::ACCESS_COUNT));
    }
}

void RegisterReader::parseFields(const QDomElement& element,
                                 QSharedPointer<RegisterDefinition> target) const
{
    FieldReader fieldReader;
    for (QDomElement fieldElement = element.firstChildElement(QStringLiteral("ipxact:field"));
         !fieldElement.isNull();
         fieldElement = fieldElement.nextSiblingElement(QStringLiteral("ipxact:field")))
    {
        target->getFields()->append(fieldReader.createFieldFrom(fieldElement));
    }
}

void RegisterReader::parseRegisterDimension(const QDomElement& element,
                                            QSharedPointer<Register> target) const
{
    target->setDimension(readDimensions(element, target->getRetainedElements()));
}

void RegisterReader::parseRegisterSize(const QDomElement& element,
                                       QSharedPointer<Register> target) const
{
    target->setSize(childText(element, QStringLiteral("ipxact:size")));
}

void RegisterReader::parseAlternateRegisters(const QDomElement& element,
                                             QSharedPointer<Register> target) const
{
    const QDomElement alternatesElement =
        element.firstChildElement(QStringLiteral("ipxact:alternateRegisters"));
    if (alternatesElement.isNull())
        return;

    for (const QDomElement& alternateElement :
         ItemElements::find(alternatesElement, QStringLiteral("ipxact:alternateRegister")))
    {
        target->getAlternateRegisters()->append(parseSingleAlternateRegister(alternateElement));
    }
}

QSharedPointer<AlternateRegister> RegisterReader::parseSingleAlternateRegister(
    const QDomElement& element) const
{
    QSharedPointer<AlternateRegister> alternate(new AlternateRegister());
    const RetentionScope retention(element, alternate->getRetainedElements());
    parseNameGroup(element, alternate);
    parsePresence(element, alternate);
    parseAlternateGroups(element, alternate);
    parseTypeIdentifier(element, alternate);
    parseVolatile(element, alternate);
    parseAccess(element, alternate);
    parseFields(element, alternate);
    parseParameters(element, alternate);
    parseVendorExtensions(element, alternate);
    return alternate;
}

void RegisterReader::parseAlternateGroups(const QDomElement& element,
                                          QSharedPointer<AlternateRegister> target) const
{
    const QDomElement groupsElement =
        element.firstChildElement(QStringLiteral("ipxact:alternateGroups"));
    if (groupsElement.isNull())
        return;

    for (const QDomElement& groupElement : ItemElements::find(groupsElement, QStringLiteral("ipxact:alternateGroup")))
        target->getAlternateGroups()->append(elementText(groupElement));
}

void RegisterReader::parseRegisterFileDimension(const QDomElement& element,
                                                QSharedPointer<RegisterFile> target) const
{
    target->setDimension(readDimensions(element, target->getRetainedElements()));
}

void RegisterReader::parseRegisterFileRange(const QDomElement& element,
                                            QSharedPointer<RegisterFile> target) const
{
    const QDomElement rangeElement = element.firstChildElement(QStringLiteral("ipxact:range"));
    if (!rangeElement.isNull())
        target->setRange(elementText(rangeElement));
}

void RegisterReader::parseRegisterFileRegisterData(const QDomElement& element,
                                                   QSharedPointer<RegisterFile> target) const
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
    {
        if (child.nodeName() == QLatin1String("ipxact:register"))
            target->getRegisterData()->append(createRegisterfrom(child));
        else if (child.nodeName() == QLatin1String("ipxact:registerFile"))
            target->getRegisterData()->append(createRegisterFileFrom(child));
    }
}

QString RegisterReader::createAddressOffsetFrom(const QDomNode& node) const
{
    return childText(node, QStringLiteral("ipxact:addressOffset"));
}
