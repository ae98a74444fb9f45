/*
 * Represents one side of an association: a named object with its bounds, or a literal that is kept
 * in the name. The text takes one of three forms, which are the literal as it stands, the bare
 * legal name, or the name with a slice behind it. The ordering lets an end serve as a map key.
 */
#include "VhdlPortMap.h"

#include "VhdlGeneral.h"

#include <QTextStream>

namespace
{
// Differs from every real bound text: the end has no range.
const QString NO_RANGE = QString(QChar(0xFFFF));
}

VhdlPortMap::VhdlPortMap() : VhdlPortMap(QString())
{
}

VhdlPortMap::VhdlPortMap(const QString& name) :
    VhdlTypedObject(name, QStringLiteral("std_logic")), left_(NO_RANGE), right_(NO_RANGE)
{
}

VhdlPortMap::VhdlPortMap(const QString& name, const QString& left, const QString& right, const QString& type) :
    VhdlTypedObject(name, type), left_(left), right_(right)
{
}

void VhdlPortMap::write(QTextStream& stream) const
{
    stream << vhdlPadded(getMappingText());
}

QString VhdlPortMap::getMappingText() const
{
    if (literal_)
    {
        return getName();
    }
    if (!partial_)
    {
        return getVhdlLegalName();
    }
    // Bounds must be numbers as text by now, since toLongLong() turns anything else into 0. With
    // offset 8, bounds 11 and 8 are written as indices 3 and 0.
    return getVhdlLegalName() + vhdlSliceText(left_.toLongLong(), right_.toLongLong(), indexOffset_, ascending_);
}

bool VhdlPortMap::operator<(const VhdlPortMap& other) const
{
    // The names are the model's, which tells ports apart by case too.
    const int names = getName().compare(other.getName(), Qt::CaseInsensitive);
    if (names != 0)
    {
        return names < 0;
    }
    if (getName() != other.getName())
    {
        return getName() < other.getName();
    }
    // Bounds compare as text, so "10" comes before "9": this is an order for keys, not for bits.
    // Type, indexing and the partial and literal marks take no part.
    if (left_ != other.left_)
    {
        return left_ < other.left_;
    }
    return right_ < other.right_;
}

QString VhdlPortMap::getLeft() const { return left_; }
QString VhdlPortMap::getRight() const { return right_; }
void VhdlPortMap::setPartial(bool partial) { partial_ = partial; }
bool VhdlPortMap::isPartial() const { return partial_; }

void VhdlPortMap::setIndexing(qint64 offset, bool ascending)
{
    indexOffset_ = offset;
    ascending_ = ascending;
}

VhdlPortMap VhdlPortMap::literal(const QString& value)
{
    VhdlPortMap end(value);
    end.literal_ = true;
    return end;
}

bool VhdlPortMap::isLiteral() const
{
    return literal_;
}
