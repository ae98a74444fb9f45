/*
 * Turns a BusInterface model into XML on a stream writer that the caller supplies. The public
 * write method takes the whole interface; the private ones take the same writer and either the
 * interface or a smaller part of it. Abstraction types lead down through port maps to logical and
 * physical ports, while the interface mode splits into methods for the differing mode contents.
 * The class declares no fields of its own, so what a method needs reaches it through its
 * parameters.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/CommonItemsWriter.h>

#include "BusInterface.h"
#include "PortMap.h"

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Forward declarations are enough for these four, since they appear here just as QSharedPointer
// parameters. PortMap needs its full header because LogicalPort and PhysicalPort are nested in it.
class AbstractionType;
class MasterInterface;
class MirroredSlaveInterface;
class SlaveInterface;

// Writes one bus interface as an "ipxact:busInterface" element.
class DOCMODEL_EXPORT BusInterfaceWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit BusInterfaceWriter(QObject* parent = nullptr);
    ~BusInterfaceWriter() override;

    void writebusinterface(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;

private:
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;
    void writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;
    void writeBusType(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;

    void writeAbstractionTypes(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;
    void writeAbstractionType(QXmlStreamWriter& writer, QSharedPointer<AbstractionType> abstractionType) const;
    void writePortMaps(QXmlStreamWriter& writer, QSharedPointer<AbstractionType> abstractionType) const;
    void writePortMap(QXmlStreamWriter& writer, QSharedPointer<PortMap> portMap) const;
    void writeLogicalPort(QXmlStreamWriter& writer, QSharedPointer<PortMap::LogicalPort> logicalPort) const;
    void writePhysicalPort(QXmlStreamWriter& writer, QSharedPointer<PortMap::PhysicalPort> physicalPort) const;

    void writeInterfaceMode(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;
    void writeMasterInterface(QXmlStreamWriter& writer, QSharedPointer<MasterInterface> master,
                              bool asMirroredMaster) const;
    void writeSlaveInterface(QXmlStreamWriter& writer, QSharedPointer<SlaveInterface> slave) const;
    // Takes the tag and the group text instead of the model, so one method can serve differently
    // named elements that hold a group.
    void writeSystemInterface(QXmlStreamWriter& writer, const QString& elementName, const QString& group) const;
    void writeMirroredSlaveInterface(QXmlStreamWriter& writer,
                                     QSharedPointer<MirroredSlaveInterface> mirroredSlave) const;
    void writeMonitorInterface(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;

    void writeConnectionRequired(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;
    void writeBitsInLau(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;
    void writeBitSteering(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;
    void writeEndianness(QXmlStreamWriter& writer, QSharedPointer<BusInterface> busInterface) const;
};
