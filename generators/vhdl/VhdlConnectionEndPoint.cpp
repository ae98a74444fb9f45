/*
 * Holds the names and bounds of one connection end as given and orders such ends by instance, port
 * and port range, so that they can serve as keys of a sorted container. Two ends that differ only
 * in their signal bounds count as the same key.
 */
#include "VhdlConnectionEndPoint.h"

VhdlConnectionEndPoint::VhdlConnectionEndPoint(const QString& instanceName, const QString& portName,
    const QString& signalLeft, const QString& signalRight, const QString& portLeft, const QString& portRight) :
    instanceName_(instanceName),
    portName_(portName),
    signalLeft_(signalLeft),
    signalRight_(signalRight),
    portLeft_(portLeft),
    portRight_(portRight)
{
}

VhdlConnectionEndPoint::~VhdlConnectionEndPoint() = default;

namespace
{
// The order of two names: without regard to case, then, for names that differ in case only, as
// the model tells them apart.
int compareNames(const QString& name, const QString& other)
{
    const QString simplified = name.simplified();
    const QString otherSimplified = other.simplified();
    // Clk and clk sort next to each other yet stay two names, because the case-sensitive result
    // decides when this one is 0.
    const int ignoringCase = simplified.compare(otherSimplified, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase : simplified.compare(otherSimplified);
}
}

bool VhdlConnectionEndPoint::operator<(const VhdlConnectionEndPoint& other) const
{
    const int instances = compareNames(instanceName_, other.instanceName_);
    if (instances != 0)
    {
        return instances < 0;
    }
    const int ports = compareNames(portName_, other.portName_);
    if (ports != 0)
    {
        return ports < 0;
    }
    // The bounds are compared as texts, not as numbers: 10 sorts before 9, and 7 and 3+4 are
    // different ends.
    if (portLeft_ == other.portLeft_)
    {
        return portRight_ < other.portRight_;
    }
    return portLeft_ < other.portLeft_;
}

QString VhdlConnectionEndPoint::instanceName() const { return instanceName_; }
QString VhdlConnectionEndPoint::portName() const { return portName_; }
QString VhdlConnectionEndPoint::signalLeft() const { return signalLeft_; }
QString VhdlConnectionEndPoint::signalRight() const { return signalRight_; }
QString VhdlConnectionEndPoint::portLeft() const { return portLeft_; }
QString VhdlConnectionEndPoint::portRight() const { return portRight_; }
