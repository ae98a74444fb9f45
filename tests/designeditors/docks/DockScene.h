#pragma once

#include "FakeLibrary.h"
#include "designeditors/hwdesign/HWDesignScene.h"

#include <common/IEditProvider.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include <QUndoCommand>

// An edit provider that keeps what the docks record, without running it.
class RecordingProvider : public IEditProvider
{
public:
    void addCommand(QSharedPointer<QUndoCommand> command) override { commands.append(command); }
    void clear() override { commands.clear(); }
    void undo() override {}
    void redo() override {}
    bool canUndo() const override { return !commands.isEmpty(); }
    bool canRedo() const override { return false; }

    QList<QSharedPointer<QUndoCommand>> commands;
};

// The models the connection and interface docks read: port maps with logical ranges and an
// abstraction definition that knows logical ports in the modes given.
namespace DockFixtures
{
inline QSharedPointer<PortMap> portMap(const QString& logical, const QString& physical,
    const QString& left = QString(), const QString& right = QString())
{
    auto map = QSharedPointer<PortMap>::create();
    auto logicalPort = QSharedPointer<PortMap::LogicalPort>::create(logical);
    if (!left.isNull())
    {
        logicalPort->range = QSharedPointer<Range>::create(left, right);
    }
    map->setLogicalPort(logicalPort);
    if (!physical.isNull())
    {
        map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(physical));
    }
    return map;
}

inline QSharedPointer<Port> wire(const QString& name, const QString& left, const QString& right)
{
    auto port = QSharedPointer<Port>::create(name, DirectionTypes::INOUT);
    port->setLeftBound(left);
    port->setRightBound(right);
    return port;
}

// Logical ports known on the master side, and on the slave side when slaveToo.
inline QSharedPointer<AbstractionDefinition> definition(const QStringList& names, bool slaveToo = true)
{
    auto result = QSharedPointer<AbstractionDefinition>::create();
    result->setVlnv(HWFixtures::abstraction());
    for (const QString& name : names)
    {
        auto wireAbstraction = QSharedPointer<WireAbstraction>::create();
        wireAbstraction->setMasterPort(QSharedPointer<WirePort>::create());
        if (slaveToo)
        {
            wireAbstraction->setSlavePort(QSharedPointer<WirePort>::create());
        }
        auto port = QSharedPointer<PortAbstraction>::create();
        port->setLogicalName(name);
        port->setWire(wireAbstraction);
        result->getLogicalPorts()->append(port);
    }
    return result;
}
}
