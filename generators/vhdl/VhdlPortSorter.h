#pragma once

#include <docmodel/common/DirectionTypes.h>

#include <QString>

// The key of a port in a map: ports come out grouped by bus interface, then by direction, then
// by name, all names compared without regard to case; names that differ in case only then in
// their code order.
class VhdlPortSorter
{
public:
    VhdlPortSorter(const QString& interfaceName = QString(), const QString& portName = QString(),
        DirectionTypes::Direction direction = DirectionTypes::DIRECTION_INVALID);
    virtual ~VhdlPortSorter();

    bool operator<(const VhdlPortSorter& other) const;

    QString interfaceName() const;
    QString portName() const;

private:
    QString interface_;
    QString name_;
    DirectionTypes::Direction direction_;
};
