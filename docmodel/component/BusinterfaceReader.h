/*
 * Declares the reader that turns one bus interface node of a DOM tree into a new BusInterface. One
 * public method starts the work; the private ones split it by child element, and nearly all of
 * them receive the shared object that they fill. The two that return a value, for an abstraction
 * type and a port map, hand back an object of their own to the caller. All parsing methods are
 * const and the class declares no fields, so nothing read from one element is stored in a member
 * declared here for the next.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/CommonItemsReader.h>

#include "BusInterface.h"

#include <QDomElement>
#include <QDomNode>
#include <QSharedPointer>

// Forward declarations are enough here, since these types appear only inside QSharedPointer in
// signatures. BusInterface needs its full header, because the nested type
// BusInterface::MonitorInterface is named below and a nested type cannot be declared ahead of its
// class.
class AbstractionType;
class MasterInterface;
class MirroredSlaveInterface;
class PortMap;
class SlaveInterface;

// Reads one "ipxact:busInterface" element of a component.
class DOCMODEL_EXPORT BusinterfaceReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit BusinterfaceReader(QObject* parent = nullptr);
    ~BusinterfaceReader() override;

    // Never null; what the element lacks keeps the defaults of a new bus interface.
    QSharedPointer<BusInterface> createbusinterfaceFrom(const QDomNode& busInterfaceNode) const;

private:
    void parseNameGroup(const QDomNode& busInterfaceNode, QSharedPointer<BusInterface> busInterface) const;
    void parseIsPresent(const QDomNode& busInterfaceNode, QSharedPointer<BusInterface> busInterface) const;
    void parseBusType(const QDomNode& busInterfaceNode, QSharedPointer<BusInterface> busInterface) const;

    // Takes the list element itself, not the bus interface node, so the caller has to look up the
    // child first. The same holds for the port map, logical port and physical port readers below.
    void parseAbstractionTypes(const QDomElement& abstractionTypesElement,
                               QSharedPointer<BusInterface> busInterface) const;
    QSharedPointer<AbstractionType> readAbstractionType(const QDomElement& abstractionTypeElement) const;
    void readPortMaps(const QDomElement& portMapsElement, QSharedPointer<AbstractionType> abstractionType) const;
    QSharedPointer<PortMap> readPortMap(const QDomElement& portMapElement) const;
    void readLogicalPort(const QDomElement& logicalPortElement, QSharedPointer<PortMap> portMap) const;
    void readPhysicalPort(const QDomElement& physicalPortElement, QSharedPointer<PortMap> portMap) const;

    void parseInterfaceMode(const QDomElement& busInterfaceElement, QSharedPointer<BusInterface> busInterface) const;
    void readMasterInterface(const QDomElement& masterElement, QSharedPointer<MasterInterface> master) const;
    void readSlaveInterface(const QDomElement& slaveElement, QSharedPointer<SlaveInterface> slave) const;
    void parseMirroredSlaveInterface(const QDomElement& mirroredSlaveElement,
                                     QSharedPointer<MirroredSlaveInterface> mirroredSlave) const;
    // The mode-specific readers fill an object passed in by the caller and return nothing, so that
    // object has to exist before the call.
    void parseMonitorInterface(const QDomElement& monitorElement,
                               QSharedPointer<BusInterface::MonitorInterface> monitor) const;

    void parseConnectionRequired(const QDomElement& busInterfaceElement,
                                 QSharedPointer<BusInterface> busInterface) const;
    void parseBitsInLau(const QDomElement& busInterfaceElement, QSharedPointer<BusInterface> busInterface) const;
    void parseBitSteering(const QDomElement& busInterfaceElement, QSharedPointer<BusInterface> busInterface) const;
    void parseEndianness(const QDomElement& busInterfaceElement, QSharedPointer<BusInterface> busInterface) const;
    void parseParameters(const QDomNode& busInterfaceNode, QSharedPointer<BusInterface> busInterface) const;
    void readBusInterfaceExtensions(const QDomNode& busInterfaceNode, QSharedPointer<BusInterface> busInterface) const;
};
