/*
 * Declares the reader that builds an OtherClockDriver from a DOM node through one public method,
 * with private helpers for the parts of the element.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QObject>
#include <QSharedPointer>

class ClockUnit;
class OtherClockDriver;

// Reads one "ipxact:otherClockDriver" element.
class DOCMODEL_EXPORT OtherClockDriverReader : public QObject
{
    Q_OBJECT
public:
    explicit OtherClockDriverReader(QObject* parent = nullptr);
    ~OtherClockDriverReader() override;

    // Never null; every clock unit exists, also for a missing element.
    QSharedPointer<OtherClockDriver> createOtherClockDriverFrom(const QDomNode& driverNode) const;

private:
    // The pointer is passed by value, but the helper still fills the caller's driver, as both
    // point to the same object.
    void parseClockDriverAttributes(const QDomNode& driverNode, QSharedPointer<OtherClockDriver> driver) const;
    QSharedPointer<ClockUnit> parseClockUnit(const QDomNode& driverNode, const QString& elementName) const;
    void parseClockPulseValue(const QDomNode& driverNode, QSharedPointer<OtherClockDriver> driver) const;
};
