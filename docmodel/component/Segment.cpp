#include "Segment.h"

Segment::Segment(const QString& name, const QString& addressOffset, const QString& range)
    : NameGroup(name, QString(), QString()),
      Extendable(),
      addressOffset_(addressOffset),
      range_(range)
{
}

Segment::Segment(const Segment& other) = default;

Segment& Segment::operator=(const Segment& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        addressOffset_ = other.addressOffset_;
        offsetAttributes_ = other.offsetAttributes_;
        range_ = other.range_;
        rangeAttributes_ = other.rangeAttributes_;
    }
    return *this;
}

Segment::~Segment() = default;

QString Segment::getIsPresent() const
{
    return isPresent_;
}

void Segment::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QString Segment::getAddressOffset() const
{
    return addressOffset_;
}

void Segment::setOffset(const QString& addressOffset)
{
    addressOffset_ = addressOffset;
}

QString Segment::getRange() const
{
    return range_;
}

void Segment::setRange(const QString& range)
{
    range_ = range;
}

QMap<QString, QString> Segment::getOffsetAttributes() const
{
    return offsetAttributes_;
}

void Segment::setOffsetAttributes(QMap<QString, QString> attributes)
{
    offsetAttributes_ = attributes;
}

QMap<QString, QString> Segment::getRangeAttributes() const
{
    return rangeAttributes_;
}

void Segment::setRangeAttributes(QMap<QString, QString> attributes)
{
    rangeAttributes_ = attributes;
}
