/*
 * Keeps much of a parameter as text in two maps, one for the attributes of the element and one for
 * those of its value; accessors such as getType are thin views of the first map. Later changes to
 * the maps go through setOrRemove, so neither holds an empty text. Vector and array bounds sit in
 * lists that stay the same objects for the parameter's whole life, because getVectors and
 * getArrays hand them out. Copying and assigning both use copyBounds, which makes new bound
 * objects.
 */
#include "Parameter.h"

#include "Array.h"
#include "Vector.h"

#include <QUuid>

namespace
{
const QString TYPE = QStringLiteral("type");
const QString CHOICE_REF = QStringLiteral("choiceRef");
const QString MINIMUM = QStringLiteral("minimum");
const QString MAXIMUM = QStringLiteral("maximum");
const QString RESOLVE = QStringLiteral("resolve");
const QString PARAMETER_ID = QStringLiteral("parameterId");
const QString USAGE_COUNT = QStringLiteral("usageCount");

// Keeps hasAttribute in step with getAttribute: a stored name has a non-empty text. Setting an
// empty text on a missing name does nothing.
void setOrRemove(QMap<QString, QString>& map, const QString& name, const QString& value)
{
    if (value.isEmpty())
    {
        map.remove(name);
    }
    else
    {
        map.insert(name, value);
    }
}
}

Parameter::Parameter() :
    vectors_(new QList<QSharedPointer<Vector>>()),
    arrays_(new QList<QSharedPointer<Array>>())
{
    // Only a starting value: ParameterReader replaces it when the file has a parameterId that is
    // not empty.
    attributes_.insert(PARAMETER_ID, createUuid());
}

// The attributes are copied whole, so the usage count goes along with the identifier.
Parameter::Parameter(const Parameter& other) :
    NameGroup(other),
    Extendable(other),
    value_(other.value_),
    attributes_(other.attributes_),
    valueAttributes_(other.valueAttributes_),
    vectors_(new QList<QSharedPointer<Vector>>()),
    arrays_(new QList<QSharedPointer<Array>>())
{
    copyBounds(other);
}

Parameter& Parameter::operator=(const Parameter& other)
{
    // Without this check the clear calls below would empty the source's own lists before
    // copyBounds reads them.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        value_ = other.value_;
        attributes_ = other.attributes_;
        valueAttributes_ = other.valueAttributes_;
        // Cleared in place, not replaced, so a list obtained earlier from getVectors or getArrays
        // still belongs to this parameter.
        vectors_->clear();
        arrays_->clear();
        copyBounds(other);
    }
    return *this;
}

Parameter::~Parameter() = default;

QString Parameter::elementName() const { return QStringLiteral("parameter"); }

QString Parameter::getValue() const { return value_; }
void Parameter::setValue(const QString& value) { value_ = value; }

QString Parameter::getType() const { return getAttribute(TYPE); }
void Parameter::setType(const QString& type) { setAttribute(TYPE, type); }
QString Parameter::getChoiceRef() const { return getAttribute(CHOICE_REF); }
void Parameter::setChoiceRef(const QString& choiceRef) { setAttribute(CHOICE_REF, choiceRef); }
QString Parameter::getMinimumValue() const { return getAttribute(MINIMUM); }
void Parameter::setMinimumValue(const QString& minimum) { setAttribute(MINIMUM, minimum); }
QString Parameter::getMaximumValue() const { return getAttribute(MAXIMUM); }
void Parameter::setMaximumValue(const QString& maximum) { setAttribute(MAXIMUM, maximum); }
QString Parameter::getValueResolve() const { return getAttribute(RESOLVE); }
void Parameter::setValueResolve(const QString& resolve) { setAttribute(RESOLVE, resolve); }
QString Parameter::getValueId() const { return getAttribute(PARAMETER_ID); }
void Parameter::setValueId(const QString& id) { setAttribute(PARAMETER_ID, id); }

bool Parameter::hasAttribute(const QString& name) const { return attributes_.contains(name); }
QString Parameter::getAttribute(const QString& name) const { return attributes_.value(name); }
void Parameter::setAttribute(const QString& name, const QString& value) { setOrRemove(attributes_, name, value); }
// Sorted by name, as QMap keeps its keys, and includes parameterId and usageCount when they are
// set.
QStringList Parameter::getAttributeNames() const { return attributes_.keys(); }

QString Parameter::getValueAttribute(const QString& name) const { return valueAttributes_.value(name); }
void Parameter::setValueAttribute(const QString& name, const QString& value)
{
    setOrRemove(valueAttributes_, name, value);
}
QStringList Parameter::getValueAttributeNames() const { return valueAttributes_.keys(); }

// A missing count, or one that is not an integer, reads as 0, so the first increase stores 1.
int Parameter::getUsageCount() const { return getAttribute(USAGE_COUNT).toInt(); }

void Parameter::increaseUsageCount()
{
    setAttribute(USAGE_COUNT, QString::number(getUsageCount() + 1));
}

void Parameter::decreaseUsageCount()
{
    const int count = getUsageCount();
    // A count of 3 becomes 2; a count of 1 or 0 gives an empty text, which setAttribute turns into
    // removal.
    setAttribute(USAGE_COUNT, count > 1 ? QString::number(count - 1) : QString());
}

// Hands out the live list: what a caller appends or removes changes this parameter.
// ParameterReader fills the bounds this way.
QSharedPointer<QList<QSharedPointer<Vector>>> Parameter::getVectors() const { return vectors_; }
QSharedPointer<QList<QSharedPointer<Array>>> Parameter::getArrays() const { return arrays_; }

QString Parameter::getVectorLeft() const
{
    // The emptiness test must come first, since first() needs a non-empty list. A null first entry
    // reads as no bound.
    return vectors_->isEmpty() || !vectors_->first() ? QString() : vectors_->first()->getLeft();
}

QString Parameter::getVectorRight() const
{
    return vectors_->isEmpty() || !vectors_->first() ? QString() : vectors_->first()->getRight();
}

void Parameter::setVectorLeft(const QString& left) { setVectorBound(left, true); }
void Parameter::setVectorRight(const QString& right) { setVectorBound(right, false); }

QString Parameter::getArrayLeft() const
{
    return arrays_->isEmpty() || !arrays_->first() ? QString() : arrays_->first()->getLeft();
}

QString Parameter::getArrayRight() const
{
    return arrays_->isEmpty() || !arrays_->first() ? QString() : arrays_->first()->getRight();
}

void Parameter::setArrayLeft(const QString& left) { setArrayBound(left, true); }
void Parameter::setArrayRight(const QString& right) { setArrayBound(right, false); }

QString Parameter::createUuid()
{
    QString id = QUuid::createUuid().toString();
    // "{0a1b2c3d-4e5f-...}" becomes "uuid_0a1b2c3d_4e5f_...", which starts with a letter even when
    // the hexadecimal part starts with a digit.
    id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral("uuid_") + id;
}

// Appends, so both callers start from empty lists. Null entries are dropped, which can make the
// copy shorter than its source.
void Parameter::copyBounds(const Parameter& other)
{
    // Copies of the source lists first, so that copying from oneself terminates.
    const auto vectors = *other.vectors_;
    for (const QSharedPointer<Vector>& vector : vectors)
    {
        if (vector)
        {
            vectors_->append(QSharedPointer<Vector>(new Vector(*vector)));
        }
    }
    const auto arrays = *other.arrays_;
    for (const QSharedPointer<Array>& array : arrays)
    {
        if (array)
        {
            arrays_->append(QSharedPointer<Array>(new Array(*array)));
        }
    }
}

void Parameter::setVectorBound(const QString& bound, bool left)
{
    if (!vectors_->isEmpty() && vectors_->first())
    {
        const QSharedPointer<Vector> vector = vectors_->first();
        left ? vector->setLeft(bound) : vector->setRight(bound);
        // With bounds 7 and 0, clearing the left one keeps the vector for its right bound;
        // clearing the right one too removes it, and a second vector, if there is one, becomes the
        // first.
        if (vector->getLeft().isEmpty() && vector->getRight().isEmpty())
        {
            vectors_->removeFirst();
        }
    }
    else if (!bound.isEmpty())
    {
        vectors_->append(QSharedPointer<Vector>(left ? new Vector(bound, QString()) : new Vector(QString(), bound)));
    }
}

// Differs from setVectorBound: an array whose bounds are both empty stays in the list, and an
// empty bound also adds an array when there is none.
void Parameter::setArrayBound(const QString& bound, bool left)
{
    if (!arrays_->isEmpty() && arrays_->first())
    {
        left ? arrays_->first()->setLeft(bound) : arrays_->first()->setRight(bound);
    }
    else
    {
        arrays_->append(QSharedPointer<Array>(left ? new Array(bound, QString()) : new Array(QString(), bound)));
    }
}
