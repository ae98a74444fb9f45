/*
 * Holds the data of one bus interface and keeps its mode and the record belonging to that mode in
 * step. At most one of the master, slave, monitor and mirrored slave records is set at a time,
 * since both setInterfaceMode and the record setters drop the others. Lists and records are handed
 * out as shared pointers to the live objects, so callers can edit them in place, while copying an
 * interface duplicates them. Port queries go through firstPortMaps, and the drawing position and
 * port id are looked up among the vendor extensions and the parameters.
 */
#include "BusInterface.h"

#include "AbstractionType.h"
#include "MasterInterface.h"
#include "MirroredSlaveInterface.h"
#include "PortMap.h"
#include "SlaveInterface.h"

#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/VendorExtension.h>

namespace
{
const QString POSITION_TYPE = QStringLiteral("corvena:position");
const QString PORT_ID_NAME = QStringLiteral("cvn_port_id");
}

// Until a caller sets it, the watched mode reads as MONITOR.
BusInterface::MonitorInterface::MonitorInterface() : interfaceMode(General::MONITOR)
{
}

// INTERFACE_MODE_COUNT stands for no mode chosen yet. The master record made here is kept if
// MASTER is then chosen through setInterfaceMode; choosing another mode there drops it.
BusInterface::BusInterface()
    : abstractionTypes_(new QList<QSharedPointer<AbstractionType> >()),
      interfaceMode_(General::INTERFACE_MODE_COUNT),
      bitSteering_(BITSTEERING_UNSPECIFIED),
      endianness_(ENDIANNESS_UNSPECIFIED),
      parameters_(new QList<QSharedPointer<Parameter> >()),
      master_(new MasterInterface())
{
}

// The lists must exist before copyContentFrom runs, because it appends to them. The mode, bit
// steering and endianness have no value until that call sets them.
BusInterface::BusInterface(const BusInterface& other)
    : NameGroup(other),
      Extendable(other),
      busType_(other.busType_),
      abstractionTypes_(new QList<QSharedPointer<AbstractionType> >()),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
    copyContentFrom(other);
}

BusInterface& BusInterface::operator=(const BusInterface& other)
{
    // Without this test, self-assignment would replace the lists with empty ones and then copy
    // from those, losing the content.
    if (this != &other) {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        // A fresh copy, so that the two interfaces do not share the configurable values.
        busType_ = ConfigurableVLNVReference(other.busType_);
        // The old list is replaced, not cleared, so a pointer obtained earlier from
        // getAbstractionTypes keeps its content but no longer belongs to this interface.
        abstractionTypes_ = QSharedPointer<QList<QSharedPointer<AbstractionType> > >(
            new QList<QSharedPointer<AbstractionType> >());
        parameters_ = QSharedPointer<QList<QSharedPointer<Parameter> > >(new QList<QSharedPointer<Parameter> >());
        copyContentFrom(other);
    }
    return *this;
}

BusInterface::~BusInterface() = default;

// Copies everything but the bases and the bus type into the fresh lists of this interface.
void BusInterface::copyContentFrom(const BusInterface& other)
{
    isPresent_ = other.isPresent_;
    attributes_ = other.attributes_;
    interfaceMode_ = other.interfaceMode_;
    connectionRequired_ = other.connectionRequired_;
    bitsInLau_ = other.bitsInLau_;
    bitSteering_ = other.bitSteering_;
    bitSteeringAttributes_ = other.bitSteeringAttributes_;
    endianness_ = other.endianness_;
    systemGroup_ = other.systemGroup_;
    retainedBitSteering_ = other.retainedBitSteering_;

    // Null entries are dropped, so the copy can be shorter than the source: three entries with one
    // null give two.
    for (const QSharedPointer<AbstractionType>& abstraction : *other.abstractionTypes_) {
        if (abstraction) {
            abstractionTypes_->append(QSharedPointer<AbstractionType>::create(*abstraction));
        }
    }
    for (const QSharedPointer<Parameter>& parameter : *other.parameters_) {
        if (parameter) {
            parameters_->append(QSharedPointer<Parameter>::create(*parameter));
        }
    }

    // A record that is set gets its own copy and a missing one stays missing, so changing the
    // record of one interface does not alter the other.
    master_ = other.master_ ? QSharedPointer<MasterInterface>::create(*other.master_)
                            : QSharedPointer<MasterInterface>();
    slave_ = other.slave_ ? QSharedPointer<SlaveInterface>::create(*other.slave_) : QSharedPointer<SlaveInterface>();
    monitor_ = other.monitor_ ? QSharedPointer<MonitorInterface>::create(*other.monitor_)
                              : QSharedPointer<MonitorInterface>();
    mirroredSlave_ = other.mirroredSlave_ ? QSharedPointer<MirroredSlaveInterface>::create(*other.mirroredSlave_)
                                          : QSharedPointer<MirroredSlaveInterface>();
}

QString BusInterface::getIsPresent() const
{
    return isPresent_;
}

void BusInterface::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QMap<QString, QString> BusInterface::getAttributes() const
{
    return attributes_;
}

void BusInterface::setAttributes(const QMap<QString, QString>& attributes)
{
    attributes_ = attributes;
}

ConfigurableVLNVReference BusInterface::getBusType() const
{
    return busType_;
}

void BusInterface::setBusType(const ConfigurableVLNVReference& busType)
{
    busType_ = busType;
}

QSharedPointer<QList<QSharedPointer<AbstractionType> > > BusInterface::getAbstractionTypes() const
{
    return abstractionTypes_;
}

// The list must not be null, since firstPortMaps and copying use it unchecked. The given list is
// held itself, not copied.
void BusInterface::setAbstractionTypes(QSharedPointer<QList<QSharedPointer<AbstractionType> > > abstractionTypes)
{
    if (abstractionTypes == abstractionTypes_) {
        return;
    }
    // Empties the old list for everyone who still holds it. The test above keeps this from wiping
    // the given list when it is the one already held.
    abstractionTypes_->clear();
    abstractionTypes_ = abstractionTypes;
}

General::InterfaceMode BusInterface::getInterfaceMode() const
{
    return interfaceMode_;
}

// Switches the mode and leaves just the record that fits it. The locals start out null and one at
// most is filled, so the assignments at the end drop the rest. Setting SLAVE twice keeps the slave
// record, but going from SLAVE to MASTER and back gives a new one. MIRROREDMASTER has no branch
// and ends with no record, so setMaster has to come after it.
void BusInterface::setInterfaceMode(General::InterfaceMode mode)
{
    interfaceMode_ = mode;

    QSharedPointer<MasterInterface> master;
    QSharedPointer<SlaveInterface> slave;
    QSharedPointer<MonitorInterface> monitor;
    QSharedPointer<MirroredSlaveInterface> mirroredSlave;
    QString group;

    if (mode == General::MASTER) {
        master = master_ ? master_ : QSharedPointer<MasterInterface>::create();
    } else if (mode == General::SLAVE) {
        slave = slave_ ? slave_ : QSharedPointer<SlaveInterface>::create();
    } else if (mode == General::SYSTEM || mode == General::MIRROREDSYSTEM) {
        // Resets the group even if one was set before, so call setSystem after choosing the mode.
        group = QStringLiteral("default");
    } else if (mode == General::MIRROREDSLAVE) {
        mirroredSlave = mirroredSlave_ ? mirroredSlave_ : QSharedPointer<MirroredSlaveInterface>::create();
    } else if (mode == General::MONITOR) {
        monitor = monitor_ ? monitor_ : QSharedPointer<MonitorInterface>::create();
    }

    master_ = master;
    slave_ = slave;
    monitor_ = monitor;
    mirroredSlave_ = mirroredSlave;
    systemGroup_ = group;
}

QString BusInterface::getConnectionRequired() const
{
    return connectionRequired_.toString();
}

void BusInterface::setConnectionRequired(bool required)
{
    connectionRequired_.setValue(required);
}

void BusInterface::clearConnectionRequired()
{
    connectionRequired_.setUnspecified();
}

QString BusInterface::getBitsInLau() const
{
    return bitsInLau_;
}

void BusInterface::setBitsInLau(const QString& bitsInLau)
{
    bitsInLau_ = bitsInLau;
}

BusInterface::BitSteering BusInterface::getBitSteering() const
{
    return bitSteering_;
}

void BusInterface::setBitSteering(BitSteering bitSteering)
{
    bitSteering_ = bitSteering;
}

QMap<QString, QString> BusInterface::getBitSteeringAttributes() const
{
    return bitSteeringAttributes_;
}

void BusInterface::setBitSteeringAttributes(const QMap<QString, QString>& attributes)
{
    bitSteeringAttributes_ = attributes;
}

BusInterface::Endianness BusInterface::getEndianness() const
{
    return endianness_;
}

void BusInterface::setEndianness(Endianness endianness)
{
    endianness_ = endianness;
}

QSharedPointer<QList<QSharedPointer<Parameter> > > BusInterface::getParameters() const
{
    return parameters_;
}

QSharedPointer<MasterInterface> BusInterface::getMaster() const
{
    return master_;
}

QSharedPointer<SlaveInterface> BusInterface::getSlave() const
{
    return slave_;
}

QString BusInterface::getSystem() const
{
    return systemGroup_;
}

QSharedPointer<BusInterface::MonitorInterface> BusInterface::getMonitor() const
{
    return monitor_;
}

QSharedPointer<MirroredSlaveInterface> BusInterface::getMirroredSlave() const
{
    return mirroredSlave_;
}

// Drops this interface's hold on the records; a record that a caller still holds lives on. The
// mode is left as it is.
void BusInterface::clearModeRecords()
{
    master_.clear();
    slave_.clear();
    monitor_.clear();
    mirroredSlave_.clear();
    systemGroup_.clear();
}

// Leaves the mode alone, because a master record serves both MASTER and MIRROREDMASTER and does
// not tell which is meant. Set the mode first: setting MIRROREDMASTER afterwards would drop the
// record.
void BusInterface::setMaster(QSharedPointer<MasterInterface> master)
{
    clearModeRecords();
    master_ = master;
}

// Also switches the mode, as a slave record belongs to a single mode.
void BusInterface::setSlave(QSharedPointer<SlaveInterface> slave)
{
    clearModeRecords();
    slave_ = slave;
    interfaceMode_ = General::SLAVE;
}

// The mode stays unchanged here, since SYSTEM and MIRROREDSYSTEM both use the group. Choosing the
// mode afterwards would put "default" back.
void BusInterface::setSystem(const QString& group)
{
    clearModeRecords();
    systemGroup_ = group;
}

void BusInterface::setMonitor(QSharedPointer<MonitorInterface> monitor)
{
    clearModeRecords();
    monitor_ = monitor;
    interfaceMode_ = General::MONITOR;
}

void BusInterface::setMirroredSlave(QSharedPointer<MirroredSlaveInterface> mirroredSlave)
{
    clearModeRecords();
    mirroredSlave_ = mirroredSlave;
    interfaceMode_ = General::MIRROREDSLAVE;
}

QString BusInterface::getMemoryMapRef() const
{
    // The mode alone is not enough: setSlave with null leaves the mode at SLAVE without a record.
    if (interfaceMode_ == General::SLAVE && slave_) {
        return slave_->getMemoryMapRef();
    }
    return QString();
}

QString BusInterface::getAddressSpaceRef() const
{
    if ((interfaceMode_ == General::MASTER || interfaceMode_ == General::MIRROREDMASTER) && master_) {
        return master_->getAddressSpaceRef();
    }
    return QString();
}

bool BusInterface::hasBridge() const
{
    // No test of the mode is needed, because setSlave sets SLAVE and every switch to another mode
    // drops the slave record.
    return slave_ && slave_->hasBridge();
}

QSharedPointer<QList<QSharedPointer<PortMap> > > BusInterface::firstPortMaps() const
{
    // A null first entry counts like an empty list; later abstraction types are not tried.
    if (abstractionTypes_->isEmpty() || !abstractionTypes_->first()) {
        return QSharedPointer<QList<QSharedPointer<PortMap> > >();
    }
    return abstractionTypes_->first()->getPortMaps();
}

QSharedPointer<QList<QSharedPointer<PortMap> > > BusInterface::getPortMaps() const
{
    return firstPortMaps();
}

// Works only once the first abstraction type exists and has a port map list; otherwise the call
// changes nothing. Add the abstraction type before setting its port maps.
void BusInterface::setPortMaps(QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps)
{
    QSharedPointer<QList<QSharedPointer<PortMap> > > held = firstPortMaps();
    if (!held || held == portMaps) {
        return;
    }
    // The old list is emptied for all its holders, which is why the same list is turned away
    // above.
    held->clear();
    abstractionTypes_->first()->setPortMaps(portMaps);
}

// Names follow the order of the port maps, and a port used in two maps is listed twice.
QStringList BusInterface::getPhysicalPortNames() const
{
    QStringList names;
    QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps = firstPortMaps();
    if (portMaps) {
        for (const QSharedPointer<PortMap>& portMap : *portMaps) {
            if (portMap && portMap->getPhysicalPort()) {
                names.append(portMap->getPhysicalPort()->name);
            }
        }
    }
    return names;
}

QStringList BusInterface::getLogicalPortNames() const
{
    QStringList names;
    QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps = firstPortMaps();
    if (portMaps) {
        for (const QSharedPointer<PortMap>& portMap : *portMaps) {
            if (portMap && portMap->getLogicalPort()) {
                names.append(portMap->getLogicalPort()->name);
            }
        }
    }
    return names;
}

bool BusInterface::hasLogicalPort(const QString& logicalName) const
{
    return getLogicalPortNames().contains(logicalName);
}

bool BusInterface::hasPhysicalPort(const QString& physicalName) const
{
    return getPhysicalPortNames().contains(physicalName);
}

// The first map with this physical port decides, even if a later one also fits. An empty result
// can mean that no map fits or that the fitting map has no logical port.
QString BusInterface::getLogicalPortName(const QString& physicalName) const
{
    QSharedPointer<QList<QSharedPointer<PortMap> > > portMaps = firstPortMaps();
    if (!portMaps) {
        return QString();
    }
    for (const QSharedPointer<PortMap>& portMap : *portMaps) {
        if (portMap && portMap->getPhysicalPort() && portMap->getPhysicalPort()->name == physicalName) {
            return portMap->getLogicalPort() ? portMap->getLogicalPort()->name : QString();
        }
    }
    return QString();
}

QPointF BusInterface::getDefaultPos() const
{
    const QSharedPointer<QList<QSharedPointer<VendorExtension> > > extensions =
        getVendorExtensions();
    for (const QSharedPointer<VendorExtension>& extension : *extensions) {
        if (extension && extension->type() == POSITION_TYPE) {
            return extension.dynamicCast<CorvenaPosition>()->position();
        }
    }
    return QPointF();
}

void BusInterface::setDefaultPos(const QPointF& position)
{
    QSharedPointer<QList<QSharedPointer<VendorExtension> > > extensions = getVendorExtensions();
    // Runs from the back, so that removing an entry does not shift those still to be visited. All
    // old positions go, which leaves at most one after the call.
    for (int i = extensions->size() - 1; i >= 0; --i) {
        if (extensions->at(i) && extensions->at(i)->type() == POSITION_TYPE) {
            extensions->removeAt(i);
        }
    }
    // The point (0, 0) is not stored: it just removes the old position, and getDefaultPos then
    // returns (0, 0) all the same.
    if (!position.isNull()) {
        extensions->append(QSharedPointer<CorvenaPosition>::create(position));
    }
}

int BusInterface::getMCAPIPortID() const
{
    for (const QSharedPointer<Parameter>& parameter : *parameters_) {
        if (parameter && parameter->name() == PORT_ID_NAME) {
            // toInt gives 0 for text that is not a whole number, so "abc" reads as port 0, while
            // -1 means that the parameter is missing.
            return parameter->getValue().toInt();
        }
    }
    return -1;
}

// Overwrites the first parameter of that name or appends a new one, so repeated calls do not pile
// up entries. Passing -1 stores "-1" and does not remove the parameter.
void BusInterface::setMCAPIPortID(int id)
{
    for (const QSharedPointer<Parameter>& parameter : *parameters_) {
        if (parameter && parameter->name() == PORT_ID_NAME) {
            parameter->setValue(QString::number(id));
            return;
        }
    }
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setName(PORT_ID_NAME);
    parameter->setValue(QString::number(id));
    parameters_->append(parameter);
}

// Returns the member itself for filling in place; the reference is valid as long as this interface
// exists.
RetainedElements& BusInterface::getRetainedBitSteering()
{
    return retainedBitSteering_;
}

const RetainedElements& BusInterface::getRetainedBitSteering() const
{
    return retainedBitSteering_;
}
