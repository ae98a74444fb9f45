#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/General.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class AbstractionType;
class MasterInterface;
class MirroredSlaveInterface;
class Parameter;
class PortMap;
class SlaveInterface;

// One bus interface of a component: the bus it implements, its interface mode with the record
// of that mode, its abstraction types with their port maps, and its bus-level settings.
class DOCMODEL_EXPORT BusInterface : public NameGroup, public Extendable
{
public:
    enum BitSteering
    {
        BITSTEERING_ON,
        BITSTEERING_OFF,
        BITSTEERING_UNSPECIFIED
    };

    enum Endianness
    {
        LITTLE,
        BIG,
        ENDIANNESS_UNSPECIFIED
    };

    struct DOCMODEL_EXPORT MonitorInterface
    {
        MonitorInterface();

        // The mode that the monitor watches.
        General::InterfaceMode interfaceMode;
        // The system group watched.
        QString group;
    };

    BusInterface();
    BusInterface(const BusInterface& other);
    BusInterface& operator=(const BusInterface& other);
    virtual ~BusInterface();

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QMap<QString, QString> getAttributes() const;
    void setAttributes(const QMap<QString, QString>& attributes);

    ConfigurableVLNVReference getBusType() const;
    void setBusType(const ConfigurableVLNVReference& busType);

    QSharedPointer<QList<QSharedPointer<AbstractionType> > > getAbstractionTypes() const;
    void setAbstractionTypes(QSharedPointer<QList<QSharedPointer<AbstractionType> > > abstractionTypes);

    General::InterfaceMode getInterfaceMode() const;
    void setInterfaceMode(General::InterfaceMode mode);

    // "true", "false", or empty when not specified.
    QString getConnectionRequired() const;
    void setConnectionRequired(bool required);
    void clearConnectionRequired();

    QString getBitsInLau() const;
    void setBitsInLau(const QString& bitsInLau);

    BitSteering getBitSteering() const;
    void setBitSteering(BitSteering bitSteering);

    QMap<QString, QString> getBitSteeringAttributes() const;
    void setBitSteeringAttributes(const QMap<QString, QString>& attributes);

    Endianness getEndianness() const;
    void setEndianness(Endianness endianness);

    QSharedPointer<QList<QSharedPointer<Parameter> > > getParameters() const;

    QSharedPointer<MasterInterface> getMaster() const;
    QSharedPointer<SlaveInterface> getSlave() const;
    QString getSystem() const;
    QSharedPointer<MonitorInterface> getMonitor() const;
    QSharedPointer<MirroredSlaveInterface> getMirroredSlave() const;

    // Each clears the other records and stores the given one itself.
    void setMaster(QSharedPointer<MasterInterface> master);
    void setSlave(QSharedPointer<SlaveInterface> slave);
    void setSystem(const QString& group);
    void setMonitor(QSharedPointer<MonitorInterface> monitor);
    void setMirroredSlave(QSharedPointer<MirroredSlaveInterface> mirroredSlave);

    // Empty unless the mode is slave.
    QString getMemoryMapRef() const;
    // Empty unless the mode is master or mirrored master.
    QString getAddressSpaceRef() const;
    bool hasBridge() const;

    // The port maps of the first abstraction type; null without abstraction types.
    QSharedPointer<QList<QSharedPointer<PortMap> > > getPortMaps() const;
    void setPortMaps(QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps);

    // The port-name queries look at the port maps of the first abstraction type only.
    QStringList getPhysicalPortNames() const;
    QStringList getLogicalPortNames() const;
    bool hasLogicalPort(const QString& logicalName) const;
    bool hasPhysicalPort(const QString& physicalName) const;
    QString getLogicalPortName(const QString& physicalName) const;

    // The position of the interface on a component drawing, (0, 0) when not set.
    QPointF getDefaultPos() const;
    void setDefaultPos(const QPointF& position);

    // -1 when the interface has no port id.
    int getMCAPIPortID() const;
    void setMCAPIPortID(int id);

    // A bit steering element whose value is neither "on" nor "off" (an expression), kept as read
    // and written back while the bit steering stays unspecified.
    RetainedElements& getRetainedBitSteering();
    const RetainedElements& getRetainedBitSteering() const;

private:
    void clearModeRecords();
    void copyContentFrom(const BusInterface& other);
    QSharedPointer<QList<QSharedPointer<PortMap> > > firstPortMaps() const;

    QString isPresent_;
    QMap<QString, QString> attributes_;
    ConfigurableVLNVReference busType_;
    QSharedPointer<QList<QSharedPointer<AbstractionType> > > abstractionTypes_;
    General::InterfaceMode interfaceMode_;
    BooleanValue connectionRequired_;
    QString bitsInLau_;
    BitSteering bitSteering_;
    QMap<QString, QString> bitSteeringAttributes_;
    Endianness endianness_;
    QSharedPointer<QList<QSharedPointer<Parameter> > > parameters_;
    QSharedPointer<MasterInterface> master_;
    QSharedPointer<SlaveInterface> slave_;
    QString systemGroup_;
    QSharedPointer<MonitorInterface> monitor_;
    QSharedPointer<MirroredSlaveInterface> mirroredSlave_;
    RetainedElements retainedBitSteering_;
};
