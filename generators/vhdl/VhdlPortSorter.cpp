/*
 * Gives a map its order of ports by comparing one part of the key after another, the first
 * difference deciding.
 */
#include "VhdlPortSorter.h"

VhdlPortSorter::VhdlPortSorter(const QString& interfaceName, const QString& portName,
    DirectionTypes::Direction direction) : interface_(interfaceName), name_(portName), direction_(direction)
{
}

VhdlPortSorter::~VhdlPortSorter() = default;

bool VhdlPortSorter::operator<(const VhdlPortSorter& other) const
{
    const int interfaces = interface_.compare(other.interface_, Qt::CaseInsensitive);
    if (interfaces != 0)
    {
        return interfaces < 0;
    }
    if (direction_ != other.direction_)
    {
        return direction_ < other.direction_;
    }
    // Names that differ in case only are ports of their own.
    const int names = name_.compare(other.name_, Qt::CaseInsensitive);
    // Without the second comparison Clk and clk would be equivalent keys, and a map would keep one
    // of them; with it Clk comes first.
    return names != 0 ? names < 0 : name_ < other.name_;
}

QString VhdlPortSorter::interfaceName() const { return interface_; }
QString VhdlPortSorter::portName() const { return name_; }
