#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <docmodel/common/RetainedElements.h>

#include <QSharedPointer>
#include <QString>

// Connects one logical port of an abstraction definition to a physical port of the component,
// or ties the logical port off to a value.
class DOCMODEL_EXPORT PortMap
{
public:
    struct DOCMODEL_EXPORT LogicalPort
    {
        explicit LogicalPort(const QString& portName = QString());

        QString name;
        // Null when the whole logical port is mapped.
        QSharedPointer<Range> range;
    };

    struct DOCMODEL_EXPORT PhysicalPort
    {
        explicit PhysicalPort(const QString& portName = QString());

        QString name;
        // Null when the whole physical port is mapped.
        QSharedPointer<PartSelect> partSelect;
    };

    PortMap();
    PortMap(const PortMap& other);
    PortMap& operator=(const PortMap& other);
    ~PortMap();

    BooleanValue getInvert() const;
    void setInvert(bool invert);
    void clearInvert();

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QSharedPointer<LogicalPort> getLogicalPort() const;
    void setLogicalPort(QSharedPointer<LogicalPort> logicalPort);

    QSharedPointer<PhysicalPort> getPhysicalPort() const;
    void setPhysicalPort(QSharedPointer<PhysicalPort> physicalPort);

    QString getLogicalTieOff() const;
    void setLogicalTieOff(const QString& tieOff);

    BooleanValue getIsInformative() const;
    void setIsInformative(bool informative);
    void clearIsInformative();

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copyPortsFrom(const PortMap& other);

    BooleanValue invert_;
    QString isPresent_;
    QSharedPointer<LogicalPort> logicalPort_;
    QSharedPointer<PhysicalPort> physicalPort_;
    QString logicalTieOff_;
    BooleanValue isInformative_;
    RetainedElements retained_;
};
