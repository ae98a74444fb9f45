/*
 * Keeps the state of a signal port, in which the vector and the list of type definitions may both
 * be null. Bound accessors and type setters create the missing part through ensureVector and
 * ensureTypeDefs before they use it, while type queries pass the list on as it is. The type logic
 * itself lives in WireTypeDefList. Copying a wire duplicates the vector and the type definitions,
 * but the getters hand out the live objects.
 */
#include "Wire.h"

// The bounds are stored as decimal text: 7 and 0 become "7" and "0". A wire built this way always
// has a vector, even when both bounds are equal.
Wire::Wire(DirectionTypes::Direction direction, int left, int right, const QString& defaultValue,
           bool allLogicalDirectionsAllowed) :
    direction_(direction),
    allLogicalDirectionsAllowed_(allLogicalDirectionsAllowed),
    vector_(QSharedPointer<Vector>::create(QString::number(left), QString::number(right))),
    defaultDriverValue_(defaultValue)
{
}

// Null stays null in the copy. WireTypeDefList::copy always returns a list, so the test here is
// what preserves a null one.
Wire::Wire(const Wire& other) :
    direction_(other.direction_),
    allLogicalDirectionsAllowed_(other.allLogicalDirectionsAllowed_),
    allLogicalDirectionsAllowedStated_(other.allLogicalDirectionsAllowedStated_),
    vector_(other.vector_ ? QSharedPointer<Vector>::create(*other.vector_) : QSharedPointer<Vector>()),
    wireTypeDefs_(other.wireTypeDefs_ ? WireTypeDefList::copy(other.wireTypeDefs_)
                                      : QSharedPointer<QList<QSharedPointer<WireTypeDef>>>()),
    defaultDriverValue_(other.defaultDriverValue_),
    retained_(other.retained_),
    retainedVectors_(other.retainedVectors_),
    retainedDrivers_(other.retainedDrivers_)
{
}

Wire& Wire::operator=(const Wire& other)
{
    if (this != &other)
    {
        // The copy constructor does the deep copying, and this wire then takes over the new
        // pointers. The former vector and list are released, not altered, so others who hold them
        // keep the old content. A new field has to be added in both places.
        Wire copy(other);
        direction_ = copy.direction_;
        allLogicalDirectionsAllowed_ = copy.allLogicalDirectionsAllowed_;
        allLogicalDirectionsAllowedStated_ = copy.allLogicalDirectionsAllowedStated_;
        vector_ = copy.vector_;
        wireTypeDefs_ = copy.wireTypeDefs_;
        defaultDriverValue_ = copy.defaultDriverValue_;
        retained_ = copy.retained_;
        retainedVectors_ = copy.retainedVectors_;
        retainedDrivers_ = copy.retainedDrivers_;
    }
    return *this;
}

DirectionTypes::Direction Wire::getDirection() const
{
    return direction_;
}

void Wire::setDirection(DirectionTypes::Direction direction)
{
    direction_ = direction;
}

bool Wire::getAllLogicalDirectionsAllowed() const
{
    return allLogicalDirectionsAllowed_;
}

// Leaves the stated flag as it was; that one has its own setter.
void Wire::setAllLogicalDirectionsAllowed(bool allowed)
{
    allLogicalDirectionsAllowed_ = allowed;
}

QString Wire::getDefaultDriverValue() const
{
    return defaultDriverValue_;
}

void Wire::setDefaultDriverValue(const QString& value)
{
    defaultDriverValue_ = value;
}

QSharedPointer<Vector> Wire::getVector() const
{
    return vector_;
}

// Stores the pointer without copying, so later changes by the caller show in this wire. Null
// removes the vector.
void Wire::setVector(QSharedPointer<Vector> vector)
{
    vector_ = vector;
}

QSharedPointer<QList<QSharedPointer<WireTypeDef>>> Wire::getWireTypeDefs() const
{
    return wireTypeDefs_;
}

// The list is shared with the caller. Null is accepted, since the type setters create a list when
// they need one.
void Wire::setWireTypeDefs(QSharedPointer<QList<QSharedPointer<WireTypeDef>>> typeDefs)
{
    wireTypeDefs_ = typeDefs;
}

// Not const, because a missing vector is created before it is read. The result is then an empty
// string.
QString Wire::getVectorLeftBound()
{
    ensureVector(QString());
    return vector_->getLeft();
}

QString Wire::getVectorRightBound()
{
    ensureVector(QString());
    return vector_->getRight();
}

// On a wire without a vector the other bound starts at "0": setting left to "7" gives 7 and 0. An
// existing vector keeps its right bound, even an empty one.
void Wire::setVectorLeftBound(const QString& bound)
{
    ensureVector(QStringLiteral("0"));
    vector_->setLeft(bound);
}

void Wire::setVectorRightBound(const QString& bound)
{
    ensureVector(QStringLiteral("0"));
    vector_->setRight(bound);
}

QString Wire::getTypeName(const QString& viewName) const
{
    return WireTypeDefList::typeName(wireTypeDefs_, viewName);
}

void Wire::setTypeName(const QString& typeName, const QString& viewName)
{
    // The list setters dereference the list without a test, so it has to exist by now.
    ensureTypeDefs();
    WireTypeDefList::setTypeName(wireTypeDefs_, typeName, viewName);
}

QString Wire::getTypeDefinition(const QString& typeName) const
{
    return WireTypeDefList::typeDefinition(wireTypeDefs_, typeName);
}

void Wire::setTypeDefinition(const QString& typeName, const QString& typeDefinition)
{
    ensureTypeDefs();
    WireTypeDefList::setTypeDefinition(wireTypeDefs_, typeName, typeDefinition);
}

QStringList Wire::getTypeDefinitions() const
{
    return WireTypeDefList::typeDefinitions(wireTypeDefs_);
}

bool Wire::hasType(const QString& viewName) const
{
    return WireTypeDefList::hasType(wireTypeDefs_, viewName);
}

bool Wire::hasTypeDefinition() const
{
    return WireTypeDefList::hasTypeDefinitions(wireTypeDefs_);
}

RetainedElements& Wire::getRetainedElements()
{
    return retained_;
}

const RetainedElements& Wire::getRetainedElements() const
{
    return retained_;
}

RetainedElements& Wire::getRetainedVectors()
{
    return retainedVectors_;
}

const RetainedElements& Wire::getRetainedVectors() const
{
    return retainedVectors_;
}

RetainedElements& Wire::getRetainedDrivers()
{
    return retainedDrivers_;
}

const RetainedElements& Wire::getRetainedDrivers() const
{
    return retainedDrivers_;
}

void Wire::ensureTypeDefs()
{
    if (!wireTypeDefs_)
        wireTypeDefs_ = QSharedPointer<QList<QSharedPointer<WireTypeDef>>>::create();
}

// Uses one text for both bounds of a new vector and does nothing when a vector is already there.
void Wire::ensureVector(const QString& initialBound)
{
    if (!vector_)
        vector_ = QSharedPointer<Vector>::create(initialBound, initialBound);
}

bool Wire::isAllLogicalDirectionsAllowedStated() const { return allLogicalDirectionsAllowedStated_; }

void Wire::setAllLogicalDirectionsAllowedStated(bool stated) { allLogicalDirectionsAllowedStated_ = stated; }
