/*
 * Represents a port whose content is either a wire or a transactional body, and passes calls on to
 * the one that is set. setWire() and setTransactional() each clear the other body, so at most one
 * is held. A port with neither gets a wire on the first change that needs one, through
 * wireForChange(). Array bounds go to the first entry of a list. Visibility, tags and position are
 * not fields but vendor extension entries, found by their type text.
 */
#include "Port.h"

#include "ListCopy.h"

#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/common/CorvenaValue.h>

namespace
{
// These texts are the lookup keys of findVendorExtension(), and the visibility and tags entries
// are created with them. After a change here, entries stored under the old text would no longer be
// found.
const QString AD_HOC_VISIBLE = QStringLiteral("corvena:adHocVisible");
const QString PORT_TAGS = QStringLiteral("corvena:portTags");
const QString POSITION = QStringLiteral("corvena:position");
}

Port::Port(const QString& name, DirectionTypes::Direction direction) :
    NameGroup(name, QString(), QString()),
    Extendable(),
    wire_(QSharedPointer<Wire>::create())
{
    wire_->setDirection(direction);
}

// Takes the wire without copying it; with null the port has no body until one is set.
Port::Port(QSharedPointer<Wire> wire) :
    NameGroup(QString(), QString(), QString()),
    Extendable(),
    wire_(wire)
{
}

Port::Port(const Port& other) :
    NameGroup(other),
    Extendable(other),
    isPresent_(other.isPresent_)
{
    copyBodiesAndArrays(other);
}

Port& Port::operator=(const Port& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        copyBodiesAndArrays(other);
    }
    return *this;
}

// Copies the bodies themselves, so two ports do not share a wire. A null body in the source also
// clears the one held here, which keeps the either-or rule after an assignment.
void Port::copyBodiesAndArrays(const Port& other)
{
    wire_ = other.wire_ ? QSharedPointer<Wire>::create(*other.wire_) : QSharedPointer<Wire>();
    transactional_ = other.transactional_
        ? QSharedPointer<Transactional>::create(*other.transactional_)
        : QSharedPointer<Transactional>();

    ListCopy::replaceWithCopies(other.arrays_, arrays_);
}

QString Port::getIsPresent() const
{
    return isPresent_;
}

void Port::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QSharedPointer<Wire> Port::getWire() const
{
    return wire_;
}

void Port::setWire(QSharedPointer<Wire> wire)
{
    transactional_.clear();
    wire_ = wire;
}

QSharedPointer<Transactional> Port::getTransactional() const
{
    return transactional_;
}

void Port::setTransactional(QSharedPointer<Transactional> transactional)
{
    wire_.clear();
    transactional_ = transactional;
}

QSharedPointer<QList<QSharedPointer<Array>>> Port::getArrays() const
{
    return arrays_;
}

QString Port::getArrayLeft() const
{
    if (arrays_->isEmpty() || !arrays_->first())
        return QString();
    return arrays_->first()->getLeft();
}

QString Port::getArrayRight() const
{
    if (arrays_->isEmpty() || !arrays_->first())
        return QString();
    return arrays_->first()->getRight();
}

// In an empty list this adds an array whose right bound is "0". An array goes once both bounds are
// empty: with left "7" and right "0", setArrayLeft("") keeps the entry because the right bound is
// still set, and a following setArrayRight("") removes it.
void Port::setArrayLeft(const QString& left)
{
    if (arrays_->isEmpty() || !arrays_->first())
    {
        arrays_->append(QSharedPointer<Array>::create(left, QStringLiteral("0")));
        return;
    }

    auto first = arrays_->first();
    if (left.isEmpty() && first->getRight().isEmpty())
        arrays_->removeFirst();
    else
        first->setLeft(left);
}

void Port::setArrayRight(const QString& right)
{
    if (arrays_->isEmpty() || !arrays_->first())
    {
        arrays_->append(QSharedPointer<Array>::create(QStringLiteral("0"), right));
        return;
    }

    auto first = arrays_->first();
    if (right.isEmpty() && first->getLeft().isEmpty())
        arrays_->removeFirst();
    else
        first->setRight(right);
}

DirectionTypes::Direction Port::getDirection() const
{
    return wire_ ? wire_->getDirection() : DirectionTypes::DIRECTION_INVALID;
}

// Has no effect on a transactional port, for which wireForChange() gives null; getDirection() goes
// on returning DIRECTION_INVALID there.
void Port::setDirection(DirectionTypes::Direction direction)
{
    if (auto wire = wireForChange())
        wire->setDirection(direction);
}

QString Port::getDefaultValue() const
{
    return wire_ ? wire_->getDefaultDriverValue() : QString();
}

void Port::setDefaultValue(const QString& defaultValue)
{
    if (auto wire = wireForChange())
        wire->setDefaultDriverValue(defaultValue);
}

// Without a vector both bounds read as "0", the same as for a port of size 1.
QString Port::getLeftBound() const
{
    if (wire_ && wire_->getVector())
        return wire_->getVector()->getLeft();
    return QStringLiteral("0");
}

QString Port::getRightBound() const
{
    if (wire_ && wire_->getVector())
        return wire_->getVector()->getRight();
    return QStringLiteral("0");
}

void Port::setLeftBound(const QString& bound)
{
    if (auto wire = wireForChange())
        wire->setVectorLeftBound(bound);
}

void Port::setRightBound(const QString& bound)
{
    if (auto wire = wireForChange())
        wire->setVectorRightBound(bound);
}

void Port::setPortSize(int size)
{
    // Size 8 gives the bounds "7" and "0". The lower limit makes size 0 come out as "0" and "0",
    // the same as size 1.
    setLeftBound(QString::number(qMax(size - 1, 0)));
    setRightBound(QStringLiteral("0"));
}

bool Port::allLogicalDirectionsAllowed() const
{
    if (wire_)
        return wire_->getAllLogicalDirectionsAllowed();
    if (transactional_)
        return transactional_->getAllLogicalInitiativesAllowed();
    return false;
}

void Port::setAllLogicalDirectionsAllowed(bool allowed)
{
    // The transactional body has to be handled here, because wireForChange() would give null for
    // it. A port with neither body gets a wire in the second branch.
    if (transactional_ && !wire_)
        transactional_->setAllLogicalInitiativesAllowed(allowed);
    else if (auto wire = wireForChange())
        wire->setAllLogicalDirectionsAllowed(allowed);
}

QString Port::getTypeName(const QString& viewName) const
{
    if (wire_)
        return wire_->getTypeName(viewName);
    if (transactional_)
        return transactional_->getTypeName(viewName);
    return QString();
}

void Port::setTypeName(const QString& typeName, const QString& viewName)
{
    if (transactional_ && !wire_)
        transactional_->setTypeName(typeName, viewName);
    else if (auto wire = wireForChange())
        wire->setTypeName(typeName, viewName);
}

QString Port::getTypeDefinition(const QString& typeName) const
{
    if (wire_)
        return wire_->getTypeDefinition(typeName);
    if (transactional_)
        return transactional_->getTypeDefinition(typeName);
    return QString();
}

void Port::setTypeDefinition(const QString& typeName, const QString& typeDefinition)
{
    if (transactional_ && !wire_)
        transactional_->setTypeDefinition(typeName, typeDefinition);
    else if (auto wire = wireForChange())
        wire->setTypeDefinition(typeName, typeDefinition);
}

QStringList Port::getTypeDefinitions() const
{
    if (wire_)
        return wire_->getTypeDefinitions();
    if (transactional_)
        return transactional_->getTypeDefinitions();
    return QStringList();
}

bool Port::hasType(const QString& viewName) const
{
    if (wire_)
        return wire_->hasType(viewName);
    if (transactional_)
        return transactional_->hasType(viewName);
    return false;
}

bool Port::hasTypeDefinitions() const
{
    if (wire_)
        return wire_->hasTypeDefinition();
    if (transactional_)
        return transactional_->hasTypeDefinitions();
    return false;
}

bool Port::isAdHocVisible() const
{
    return !findVendorExtension(AD_HOC_VISIBLE).isNull();
}

// The presence of the entry is the flag. A call that asks for the state already held changes
// nothing, so repeated calls do not pile up entries.
void Port::setAdHocVisible(bool visible)
{
    auto entry = findVendorExtension(AD_HOC_VISIBLE);
    if (entry && !visible)
        getVendorExtensions()->removeAll(entry);
    else if (!entry && visible)
        getVendorExtensions()->append(QSharedPointer<CorvenaPlaceholder>::create(AD_HOC_VISIBLE));
}

QString Port::getPortTags() const
{
    auto tags = findVendorExtension(PORT_TAGS).dynamicCast<CorvenaValue>();
    return tags ? tags->value() : QString();
}

void Port::setPortTags(const QString& tags)
{
    auto entry = findVendorExtension(PORT_TAGS);
    if (!entry)
    {
        getVendorExtensions()->append(QSharedPointer<CorvenaValue>::create(PORT_TAGS, tags));
        return;
    }

    // Empty tags take the existing entry out of the extensions. An entry with this type text but
    // of another class is left as it is.
    if (tags.isEmpty())
        getVendorExtensions()->removeAll(entry);
    else if (auto value = entry.dynamicCast<CorvenaValue>())
        value->setValue(tags);
}

QPointF Port::getDefaultPos() const
{
    auto position = findVendorExtension(POSITION).dynamicCast<CorvenaPosition>();
    // A default QPointF is (0, 0), so a port without a stored position reads the same as one
    // placed at the origin.
    return position ? position->position() : QPointF();
}

void Port::setDefaultPos(const QPointF& position)
{
    auto entry = findVendorExtension(POSITION);
    if (!entry)
        getVendorExtensions()->append(QSharedPointer<CorvenaPosition>::create(position));
    else if (auto kept = entry.dynamicCast<CorvenaPosition>())
        kept->setPosition(position);
}

// Gives the first non-null entry of the type. It is the held entry and not a copy, so callers can
// change it in place or pass it to removeAll(), which compares pointers.
QSharedPointer<VendorExtension> Port::findVendorExtension(const QString& type) const
{
    for (const auto& extension : *getVendorExtensions())
    {
        if (extension && extension->type() == type)
            return extension;
    }
    return QSharedPointer<VendorExtension>();
}

// The setters go through here and not to wire_ directly, so that a change meant for a wire does
// not replace a transactional body. Callers have to test the result for null.
QSharedPointer<Wire> Port::wireForChange()
{
    if (!wire_ && !transactional_)
        setWire(QSharedPointer<Wire>::create());
    return wire_;
}
