#pragma once

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/General.h>
#include <docmodel/common/PresenceTypes.h>
#include <docmodel/common/Qualifier.h>
#include <docmodel/definitions/WirePort.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// The wire part of a logical port: what the signal carries and how it looks on each side.
// A wire never holds both a default value and a driver requirement.
class DOCMODEL_EXPORT WireAbstraction
{
public:
    WireAbstraction();
    WireAbstraction(const WireAbstraction& other);
    WireAbstraction& operator=(const WireAbstraction& other);

    Qualifier getQualifier() const;
    // Keeps what the document stated false.
    void setQualifier(Qualifier::Type type);
    void setQualifier(const Qualifier& qualifier);

    QString getDefaultValue() const;
    // Also drops the driver requirement.
    void setDefaultValue(const QString& value);

    bool requiresDriver() const;
    // Requiring a driver empties the default value; the driver type stays.
    void setRequiresDriver(bool required);

    General::DriverType getDriverType() const;
    // A type other than none requires a driver and empties the default value. The type counts as
    // stated.
    void setDriverType(General::DriverType type);
    // Whether the type was named, by the file read or by a setter: a driver of any kind, the
    // schema's default, is written with its name only then.
    bool isDriverTypeStated() const;
    void setDriverTypeStated(bool stated);
    // Whether the file stated that the wire requires no driver: it is written back so while the
    // wire requires none and holds no default value.
    bool isDriverRequirementStated() const;
    void setDriverRequirementStated(bool stated);
    // The driver type the file gave with a requirement it stated false, as it stood: written with
    // it again. Requiring a driver or naming a type drops it.
    QString getUnrequiredDriverType() const;
    void setUnrequiredDriverType(const QString& word);

    bool hasMasterPort() const;
    QSharedPointer<WirePort> getMasterPort() const;
    void setMasterPort(QSharedPointer<WirePort> port);

    bool hasSlavePort() const;
    QSharedPointer<WirePort> getSlavePort() const;
    void setSlavePort(QSharedPointer<WirePort> port);

    QSharedPointer<QList<QSharedPointer<WirePort>>> getSystemPorts() const;
    // Appends the port unless this very object is already listed.
    void addSystemPort(QSharedPointer<WirePort> port);

    bool hasMode(General::InterfaceMode mode) const;
    DirectionTypes::Direction getDirection(General::InterfaceMode mode) const;
    QString getWidth(General::InterfaceMode mode) const;

private:
    // The side that stands for the mode; null for monitor and undefined or when it is absent.
    QSharedPointer<WirePort> portForMode(General::InterfaceMode mode) const;

    Qualifier qualifier_;
    QString defaultValue_;
    bool requiresDriver_ = false;
    General::DriverType driverType_ = General::NO_DRIVER;
    bool driverTypeStated_ = false;
    bool driverRequirementStated_ = false;
    QString unrequiredDriverType_;
    QSharedPointer<WirePort> onMaster_;
    QSharedPointer<WirePort> onSlave_;
    QSharedPointer<QList<QSharedPointer<WirePort>>> onSystem_;
};
