#include "RemapPort.h"

RemapPort::RemapPort(const QString& portNameRef) : portNameRef_(portNameRef)
{
}

QString RemapPort::getValue() const
{
    return value_;
}

void RemapPort::setValue(const QString& value)
{
    value_ = value;
}

QString RemapPort::getPortNameRef() const
{
    return portNameRef_;
}

void RemapPort::setPortNameRef(const QString& portNameRef)
{
    portNameRef_ = portNameRef;
}

QString RemapPort::getPortIndex() const
{
    return portIndex_;
}

void RemapPort::setPortIndex(const QString& portIndex)
{
    portIndex_ = portIndex;
}

RetainedElements& RemapPort::getRetainedElements() { return retained_; }

const RetainedElements& RemapPort::getRetainedElements() const { return retained_; }
