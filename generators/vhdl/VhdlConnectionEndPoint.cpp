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

bool VhdlConnectionEndPoint::operator<(const VhdlConnectionEndPoint& other) const
{
    const int instances = instanceName_.simplified().compare(other.instanceName_.simplified(), Qt::CaseInsensitive);
    if (instances != 0)
    {
        return instances < 0;
    }
    const int ports = portName_.simplified().compare(other.portName_.simplified(), Qt::CaseInsensitive);
    if (ports != 0)
    {
        return ports < 0;
    }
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
