/*
 * Keeps the diagram data of a component instance as named entries in the vendor-extension list.
 * Single facts such as the identifier, the position and the flags are one entry each, while
 * interface positions, port positions and property values are groups of items. Getters search the
 * list and turn attribute text back into values. Setters of single facts mostly drop the old entry
 * and append a new one, whereas a known item in a position group is changed in place. The position
 * methods of all four kinds run through the shared helpers at the end, which are told the group,
 * item and attribute names.
 */
#include "ComponentInstance.h"

#include "CoordinateText.h"
#include "VendorData.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/CorvenaValue.h>

#include <QUuid>

namespace
{
// ComponentInstanceReader spells these names as literals of its own. A name changed only here
// would be stored under the new name while the reader still looks for the old one.
const QString UUID = QStringLiteral("corvena:uuid");
const QString POSITION = QStringLiteral("corvena:position");
const QString DRAFT = QStringLiteral("corvena:draft");
const QString IMPORTED = QStringLiteral("corvena:imported");
const QString IMPORT_REF = QStringLiteral("importRef");
const QString PORT_POSITIONS = QStringLiteral("corvena:portPositions");
const QString PORT_POSITION = QStringLiteral("corvena:portPosition");
const QString BUS_REF = QStringLiteral("busRef");
// This group does two jobs: an item in it makes the port visible and also carries the port's
// position.
const QString AD_HOC_VISIBILITIES = QStringLiteral("corvena:adHocVisibilities");
const QString AD_HOC_VISIBLE = QStringLiteral("corvena:adHocVisible");
const QString PORT_NAME = QStringLiteral("portName");
const QString API_POSITIONS = QStringLiteral("corvena:apiInterfacePositions");
const QString API_POSITION = QStringLiteral("corvena:apiInterfacePosition");
const QString API_REF = QStringLiteral("apiRef");
const QString COM_POSITIONS = QStringLiteral("corvena:comInterfacePositions");
const QString COM_POSITION = QStringLiteral("corvena:comInterfacePosition");
const QString COM_REF = QStringLiteral("comRef");
const QString PROPERTY_VALUES = QStringLiteral("corvena:propertyValues");
const QString PROPERTY_VALUE = QStringLiteral("corvena:propertyValue");

// Coordinates are kept as attribute text. Reading and writing both go through CoordinateText, so
// the two directions have to agree on its format.
QPointF placeholderPoint(const CorvenaPlaceholder& placeholder)
{
    return QPointF(CoordinateText::parse(placeholder.getAttributeValue(QStringLiteral("x"))),
        CoordinateText::parse(placeholder.getAttributeValue(QStringLiteral("y"))));
}

// Touches only x and y, so updatePositionsMap can move an existing item without setting its
// reference attribute again.
void setPlaceholderPoint(CorvenaPlaceholder& placeholder, const QPointF& point)
{
    placeholder.setAttribute(QStringLiteral("x"), CoordinateText::format(point.x()));
    placeholder.setAttribute(QStringLiteral("y"), CoordinateText::format(point.y()));
}

// Members that are not placeholders are skipped, because the cast gives null for them. The result
// is a separate list of pointers to the same objects: changing an item changes the group's item,
// and a caller may remove items from the group while looping over this list.
QList<QSharedPointer<CorvenaPlaceholder>> placeholders(const VendorData::ExtensionList& members)
{
    QList<QSharedPointer<CorvenaPlaceholder>> found;
    for (const QSharedPointer<VendorExtension>& member : members)
    {
        if (const auto placeholder = member.dynamicCast<CorvenaPlaceholder>())
        {
            found.append(placeholder);
        }
    }
    return found;
}
}

ComponentInstance::ComponentInstance() : componentRef_(new ConfigurableVLNVReference())
{
    makeUuidIfMissing();
}

// The reader uses this constructor, so an instance read without an identifier has an empty one
// until setUuid is called. A copy of such an instance gets a new identifier of its own.
ComponentInstance::ComponentInstance(const QString& instanceName,
    QSharedPointer<ConfigurableVLNVReference> componentRef)
    : instanceName_(instanceName), componentRef_(componentRef)
{
}

// The base is copied first and brings the extensions with it, so makeUuidIfMissing in the body
// finds the source's identifier if there is one. A null reference stays null in the copy.
ComponentInstance::ComponentInstance(const ComponentInstance& other)
    : Extendable(other),
      instanceName_(other.instanceName_),
      displayName_(other.displayName_),
      description_(other.description_),
      isPresent_(other.isPresent_),
      componentRef_(other.componentRef_ ? new ConfigurableVLNVReference(*other.componentRef_) : nullptr)
{
    makeUuidIfMissing();
}

ComponentInstance& ComponentInstance::operator=(const ComponentInstance& other)
{
    if (this != &other)
    {
        // The identifier lives in the extensions, which belong to the base, so the base has to be
        // assigned before makeUuidIfMissing looks for one.
        Extendable::operator=(other);
        instanceName_ = other.instanceName_;
        displayName_ = other.displayName_;
        description_ = other.description_;
        isPresent_ = other.isPresent_;
        // Deep, like the copy: two instances never share one reference object.
        componentRef_ = other.componentRef_
            ? QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(*other.componentRef_))
            : QSharedPointer<ConfigurableVLNVReference>();
        makeUuidIfMissing();
    }
    return *this;
}

ComponentInstance::~ComponentInstance() = default;

QString ComponentInstance::getInstanceName() const { return instanceName_; }
void ComponentInstance::setInstanceName(const QString& name) { instanceName_ = name; }
QString ComponentInstance::getDisplayName() const { return displayName_; }
void ComponentInstance::setDisplayName(const QString& displayName) { displayName_ = displayName; }
QString ComponentInstance::getDescription() const { return description_; }
void ComponentInstance::setDescription(const QString& description) { description_ = description; }
QString ComponentInstance::getIsPresent() const { return isPresent_; }
void ComponentInstance::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }

QSharedPointer<ConfigurableVLNVReference> ComponentInstance::getComponentRef() const { return componentRef_; }

void ComponentInstance::setComponentRef(QSharedPointer<ConfigurableVLNVReference> componentRef)
{
    // The object is shared with the caller, not copied, and may be null; the methods for
    // configurable element values handle that case.
    componentRef_ = componentRef;
}

QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>
ComponentInstance::getConfigurableElementValues() const
{
    if (!componentRef_)
    {
        // This list is attached to nothing: values appended to it do not reach the instance. Use
        // setConfigurableElementValues to store values when there is no reference yet.
        return QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>(
            new QList<QSharedPointer<ConfigurableElementValue>>());
    }
    return componentRef_->getConfigurableElementValues();
}

void ComponentInstance::setConfigurableElementValues(
    QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> values)
{
    if (!componentRef_)
    {
        // The values are stored inside the reference, so one is created to hold them. After this
        // getComponentRef() is no longer null.
        componentRef_.reset(new ConfigurableVLNVReference());
    }
    componentRef_->setConfigurableElementValues(values);
}

// Gives an empty text when there is no entry. makeUuidIfMissing relies on that and therefore
// treats a stored empty identifier as missing too.
QString ComponentInstance::getUuid() const
{
    const auto uuid = VendorData::findFirstAs<CorvenaValue>(*getVendorExtensions(), UUID);
    return uuid ? uuid->value() : QString();
}

void ComponentInstance::setUuid(const QString& uuid)
{
    // The old entry has to go before the new one is appended: lookups take the first match and
    // would otherwise still return the old value.
    VendorData::removeFirst(*getVendorExtensions(), UUID);
    getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue(UUID, uuid)));
}

// Without an entry the result is (0, 0), so a caller can't tell an unplaced instance from one
// placed at the origin.
QPointF ComponentInstance::getPosition() const
{
    const auto position = VendorData::findFirstAs<CorvenaPlaceholder>(*getVendorExtensions(), POSITION);
    return position ? placeholderPoint(*position) : QPointF();
}

void ComponentInstance::setPosition(const QPointF& position)
{
    VendorData::removeFirst(*getVendorExtensions(), POSITION);
    // Both coordinates must be zero for the entry to be left out. After (120, 80), setting (0, 0)
    // removes the entry and getPosition() gives (0, 0) again, while (0, 40) is stored as usual.
    if (position.x() == 0 && position.y() == 0)
    {
        return;
    }
    QSharedPointer<CorvenaPlaceholder> placeholder(new CorvenaPlaceholder(POSITION));
    setPlaceholderPoint(*placeholder, position);
    getVendorExtensions()->append(placeholder);
}

// The presence of the entry is the flag; its content is not looked at.
bool ComponentInstance::isDraft() const
{
    return !VendorData::findFirst(*getVendorExtensions(), DRAFT).isNull();
}

void ComponentInstance::setDraft(bool draft)
{
    if (!draft)
    {
        VendorData::removeFirst(*getVendorExtensions(), DRAFT);
    }
    else if (!isDraft())
    {
        getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaPlaceholder(DRAFT)));
    }
}

bool ComponentInstance::isImported() const
{
    return !VendorData::findFirst(*getVendorExtensions(), IMPORTED).isNull();
}

// An instance without the entry gives an empty text, so ask isImported() for the flag itself.
QString ComponentInstance::getImportRef() const
{
    const auto imported = VendorData::findFirstAs<CorvenaPlaceholder>(*getVendorExtensions(), IMPORTED);
    return imported ? imported->getAttributeValue(IMPORT_REF) : QString();
}

// Builds a fresh entry when the flag is set, so an import reference stored earlier is gone
// afterwards. To have both flag and reference, setImportRef alone is enough.
void ComponentInstance::setImported(bool imported)
{
    VendorData::removeFirst(*getVendorExtensions(), IMPORTED);
    if (imported)
    {
        getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaPlaceholder(IMPORTED)));
    }
}

void ComponentInstance::setImportRef(const QString& importRef)
{
    VendorData::removeFirst(*getVendorExtensions(), IMPORTED);
    if (importRef.isEmpty())
    {
        // The entry is already removed here, so the removal inside setImported finds nothing more
        // to do and a bare flag is appended.
        setImported(true);
        return;
    }
    QSharedPointer<CorvenaPlaceholder> imported(new CorvenaPlaceholder(IMPORTED));
    imported->setAttribute(IMPORT_REF, importRef);
    getVendorExtensions()->append(imported);
}

QMap<QString, QPointF> ComponentInstance::getBusInterfacePositions() const
{
    return getPositionMap(PORT_POSITIONS, PORT_POSITION, BUS_REF);
}

void ComponentInstance::updateBusInterfacePosition(const QString& name, const QPointF& position)
{
    updatePositionsMap(name, position, PORT_POSITIONS, PORT_POSITION, BUS_REF);
}

// Unlike the removal for API and COM interfaces, this leaves the group in its place in the list,
// so a later update adds to it instead of appending a new group at the end. Every item with the
// name goes, not just the first.
void ComponentInstance::removeBusInterfacePosition(const QString& name)
{
    if (name.isEmpty())
    {
        return;
    }
    const auto group = VendorData::findFirstAs<CorvenaGroup>(*getVendorExtensions(), PORT_POSITIONS);
    if (!group)
    {
        return;
    }
    for (const auto& item : placeholders(group->getByType(PORT_POSITION)))
    {
        if (item->getAttributeValue(BUS_REF) == name)
        {
            group->removeFromGroup(item);
        }
    }
}

QMap<QString, QPointF> ComponentInstance::getAdHocPortPositions() const
{
    return getPositionMap(AD_HOC_VISIBILITIES, AD_HOC_VISIBLE, PORT_NAME);
}

// The map holds visible ports only, each with true. A hidden port has no key, and QMap::value()
// then gives false.
QMap<QString, bool> ComponentInstance::getPortAdHocVisibilities() const
{
    QMap<QString, bool> visibilities;
    for (const QString& port : getAdHocPortPositions().keys())
    {
        visibilities.insert(port, true);
    }
    return visibilities;
}

// updatePositionsMap ignores the point (0, 0), so passing it neither shows a hidden port nor moves
// a visible one.
void ComponentInstance::updateAdHocPortPosition(const QString& portName, const QPointF& position)
{
    updatePositionsMap(portName, position, AD_HOC_VISIBILITIES, AD_HOC_VISIBLE, PORT_NAME);
}

// Items made through updateAdHocPortPosition are unique for each port, so one call hides such a
// port. If the list holds two items for it, the port stays visible until a second call.
void ComponentInstance::hideAdHocPort(const QString& portName)
{
    removeFromPositionGroup(portName, AD_HOC_VISIBILITIES, AD_HOC_VISIBLE, PORT_NAME, true);
}

QMap<QString, QPointF> ComponentInstance::getApiInterfacePositions() const
{
    return getPositionMap(API_POSITIONS, API_POSITION, API_REF);
}

void ComponentInstance::updateApiInterfacePosition(const QString& name, const QPointF& position)
{
    updatePositionsMap(name, position, API_POSITIONS, API_POSITION, API_REF);
}

void ComponentInstance::removeApiInterfacePosition(const QString& name)
{
    removeFromPositionGroup(name, API_POSITIONS, API_POSITION, API_REF, false);
}

QMap<QString, QPointF> ComponentInstance::getComInterfacePositions() const
{
    return getPositionMap(COM_POSITIONS, COM_POSITION, COM_REF);
}

void ComponentInstance::updateComInterfacePosition(const QString& name, const QPointF& position)
{
    updatePositionsMap(name, position, COM_POSITIONS, COM_POSITION, COM_REF);
}

void ComponentInstance::removeComInterfacePosition(const QString& name)
{
    removeFromPositionGroup(name, COM_POSITIONS, COM_POSITION, COM_REF, false);
}

QMap<QString, QString> ComponentInstance::getPropertyValues() const
{
    QMap<QString, QString> values;
    const auto members = VendorData::groupMembers(*getVendorExtensions(), PROPERTY_VALUES, PROPERTY_VALUE);
    for (const auto& item : placeholders(members))
    {
        // When a name occurs twice, the later item replaces the earlier one in the map.
        values.insert(item->getAttributeValue(QStringLiteral("name")), item->getAttributeValue(QStringLiteral("value")));
    }
    return values;
}

// Replaces the whole set, so values missing from the map are lost. QMap iterates in key order:
// values given for b and then a are stored as a, b.
void ComponentInstance::setPropertyValues(const QMap<QString, QString>& values)
{
    VendorData::removeFirst(*getVendorExtensions(), PROPERTY_VALUES);
    if (values.isEmpty())
    {
        return;
    }
    QSharedPointer<CorvenaGroup> group(new CorvenaGroup(PROPERTY_VALUES));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        QSharedPointer<CorvenaPlaceholder> item(new CorvenaPlaceholder(PROPERTY_VALUE));
        item->setAttribute(QStringLiteral("name"), it.key());
        item->setAttribute(QStringLiteral("value"), it.value());
        group->addToGroup(item);
    }
    getVendorExtensions()->append(group);
}

// Const although it changes the diagram data: the method alters the list behind
// getVendorExtensions() and no field of this class.
void ComponentInstance::updatePositionsMap(const QString& reference, const QPointF& position,
    const QString& groupName, const QString& itemName, const QString& referenceAttribute) const
{
    // Unlike in setPosition, (0, 0) doesn't remove anything here. If port clk is at (10, 20), an
    // update with (0, 0) leaves it at (10, 20).
    if (reference.isEmpty() || (position.x() == 0 && position.y() == 0))
    {
        return;
    }
    QSharedPointer<CorvenaGroup> group = VendorData::findFirstAs<CorvenaGroup>(*getVendorExtensions(), groupName);
    if (group)
    {
        for (const auto& item : placeholders(group->getByType(itemName)))
        {
            if (item->getAttributeValue(referenceAttribute) == reference)
            {
                // Moving the found item keeps its order in the group and avoids a second item for
                // the same reference.
                setPlaceholderPoint(*item, position);
                return;
            }
        }
    }
    else
    {
        group.reset(new CorvenaGroup(groupName));
        // The group is appended while still empty. The list holds a pointer to the same object, so
        // the item added below appears in it.
        getVendorExtensions()->append(group);
    }
    // Reached when the group has no item for the reference yet, or was only just created.
    QSharedPointer<CorvenaPlaceholder> item(new CorvenaPlaceholder(itemName));
    item->setAttribute(referenceAttribute, reference);
    setPlaceholderPoint(*item, position);
    group->addToGroup(item);
}

QMap<QString, QPointF> ComponentInstance::getPositionMap(const QString& groupName, const QString& itemName,
    const QString& referenceAttribute) const
{
    QMap<QString, QPointF> positions;
    for (const auto& item : placeholders(VendorData::groupMembers(*getVendorExtensions(), groupName, itemName)))
    {
        // The result is sorted by reference, not by stored order, and a later item with the same
        // reference replaces the earlier one.
        positions.insert(item->getAttributeValue(referenceAttribute), placeholderPoint(*item));
    }
    return positions;
}

void ComponentInstance::removeFromPositionGroup(const QString& reference, const QString& groupName,
    const QString& itemName, const QString& referenceAttribute, bool firstOnly)
{
    const auto group = VendorData::findFirstAs<CorvenaGroup>(*getVendorExtensions(), groupName);
    if (!group)
    {
        return;
    }
    // The loop runs over the separate list that placeholders() returns, so removing an item from
    // the group doesn't disturb it.
    for (const auto& item : placeholders(group->getByType(itemName)))
    {
        if (item->getAttributeValue(referenceAttribute) == reference)
        {
            group->removeFromGroup(item);
            if (firstOnly)
            {
                break;
            }
        }
    }
    // Runs even if nothing matched, so a group that was already without such items is removed as
    // well. Only members with the item name count; others don't keep the group.
    if (group->getByType(itemName).isEmpty())
    {
        // Shared pointers compare by address, so only this group object is taken out, not another
        // one with the same name.
        getVendorExtensions()->removeAll(group);
    }
}

void ComponentInstance::makeUuidIfMissing()
{
    if (getUuid().isEmpty())
    {
        // QUuid::toString() puts braces around the text by default, so it won't match the same
        // identifier written without them.
        setUuid(QUuid::createUuid().toString());
    }
}
