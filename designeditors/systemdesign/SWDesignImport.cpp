/*
 * Copies the software instances and connections of a library design into an open diagram, dropped
 * onto a stack. Instances come first: each becomes a box, and a table maps its name in the design
 * to its name in the scene. Connections then find their boxes through that table, so the order
 * cannot be swapped. Problems are reported through the diagram's errorMessage signal; a missing
 * design or stack ends the import before anything is added, while later ones cost at most the
 * connection concerned.
 */
#include "SWDesignImport.h"

#include "SWComponentItem.h"
#include "SWPortItem.h"
#include "SystemDesignDiagram.h"

#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/IGraphicsItemStack.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QCoreApplication>

namespace
{
QString tr(const char* text)
{
    // The texts are looked up in the context SystemDesignDiagram, so a translation filed under
    // another context is not found.
    return QCoreApplication::translate("SystemDesignDiagram", text);
}

QString interfaceName(const QSharedPointer<HierInterface>& end)
{
    return end ? end->getBusReference() : QString();
}

// Of an end already known to be an instance's interface.
QString instanceName(const QSharedPointer<HierInterface>& end)
{
    return end.staticCast<ActiveInterface>()->getComponentReference();
}
}

SWDesignImport::SWDesignImport(SystemDesignDiagram* diagram) : diagram_(diagram)
{
}

void SWDesignImport::importDesign(QSharedPointer<Design> design, IGraphicsItemStack* stack, const QPointF& position)
{
    if (!design)
    {
        emit diagram_->errorMessage(tr("The dropped SW design could not be read from the library"));
        return;
    }
    if (!stack)
    {
        emit diagram_->errorMessage(tr("The SW design %1 can only be imported into a column")
                                        .arg(design->getVlnv().toString()));
        return;
    }

    RenameTable renames;
    // Taken once and extended per instance, so that names given during this import count as used
    // too.
    QStringList sceneNames = sceneInstanceNames();
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        importInstance(instance, stack, position, sceneNames, renames);
    }
    importApiConnections(design, renames);
    importComConnections(*design, renames);
}

void SWDesignImport::importInstance(QSharedPointer<SWInstance> instance, IGraphicsItemStack* stack,
    const QPointF& position, QStringList& sceneNames, RenameTable& renames)
{
    const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
    const VLNV componentVLNV = reference ? VLNV(*reference) : VLNV();
    QSharedPointer<Component> component =
        diagram_->getLibraryInterface()->getModel(componentVLNV).dynamicCast<Component>();
    // A missing component, or a model of another type, is replaced by an empty software component,
    // so the box and its connections can still be imported.
    if (!component)
    {
        emit diagram_->errorMessage(tr("SW component %1 instantiated in the imported design was not found in the "
                                       "library").arg(componentVLNV.toString()));
        component = QSharedPointer<Component>::create(componentVLNV);
        component->setImplementation(CorvenaAttribute::SW);
    }

    // The design's names alone would not do: earlier imports show boxes that the design lacks.
    const QString oldName = instance->getInstanceName();
    if (sceneNames.contains(oldName))
    {
        // The instance is renamed, but the design's connections still refer to the old name; the
        // rename table bridges the two.
        instance->setInstanceName(diagram_->createInstanceName(oldName, sceneNames));
    }
    // Names that did not change are entered as well: with a and b imported where the scene has an
    // a, the table maps a to its new name and b to b. findRenamedItem() relies on an entry for
    // every instance.
    renames.insert(oldName, instance->getInstanceName());
    sceneNames.append(instance->getInstanceName());

    auto* item = new SWComponentItem(diagram_->getLibraryInterface(), component, instance);
    item->setImported(instance->isImported());
    // The constructor drew the box before the imported flag was set; this second update can give
    // it the imported icon.
    item->updateComponent();
    item->setImportRef(instance->getImportRef());
    // The stack maps the scene position of the box it takes in.
    item->setPos(position);
    item->setPropertyValues(instance->getPropertyValues());
    item->setFileSetRef(instance->getFileSetRef());
    // openCSource is both a slot and a signal; the overload with an argument is the signal, which
    // is passed on to the diagram.
    QObject::connect(item, qOverload<ComponentItem*>(&SWComponentItem::openCSource), diagram_,
        &DesignDiagram::openCSource, Qt::UniqueConnection);
    QObject::connect(item, &ComponentItem::errorMessage, diagram_, &DesignDiagram::errorMessage,
        Qt::UniqueConnection);

    stack->addItem(item, false);
}

void SWDesignImport::importApiConnections(QSharedPointer<Design> design, const RenameTable& renames)
{
    for (const QSharedPointer<ApiInterconnection>& connection : design->getApiConnections())
    {
        SystemComponentItem* startItem = nullptr;
        SystemComponentItem* endItem = nullptr;
        if (!findEndItems(*connection, connection->getEndInterface(), renames, startItem, endItem))
        {
            // One unusable connection is skipped and the rest are still imported.
            continue;
        }
        // API ports that are missing get created, so an API connection goes on where a COM
        // connection would be dropped.
        ConnectionEndpoint* start = findOrCreateApiPort(startItem, connection->getStartInterface(), design);
        ConnectionEndpoint* end = findOrCreateApiPort(endItem, connection->getEndInterface(), design);
        addConnection(start, end, *connection, connection->isImported());
    }
}

void SWDesignImport::importComConnections(const Design& design, const RenameTable& renames)
{
    for (const QSharedPointer<ComInterconnection>& connection : design.getComConnections())
    {
        SystemComponentItem* startItem = nullptr;
        SystemComponentItem* endItem = nullptr;
        if (!findEndItems(*connection, connection->getEndInterface(), renames, startItem, endItem))
        {
            continue;
        }
        ConnectionEndpoint* start = findComPort(startItem, connection->getStartInterface());
        // Checked before the second lookup, so with both ports missing only the start is reported.
        if (!start)
        {
            continue;
        }
        ConnectionEndpoint* end = findComPort(endItem, connection->getEndInterface());
        if (!end)
        {
            continue;
        }
        addConnection(start, end, *connection, false);
    }
}

bool SWDesignImport::findEndItems(const Interconnection& connection, QSharedPointer<HierInterface> endInterface,
    const RenameTable& renames, SystemComponentItem*& startItem, SystemComponentItem*& endItem)
{
    // The imported design's own interfaces have no place in the scene it is dropped onto.
    const QSharedPointer<HierInterface> start = connection.getStartInterface();
    // Both ends are checked before either is looked up, because instanceName() casts without a
    // check. A null end fails the cast too and is reported with an empty name. The first failing
    // end leaves the loop, so at most one such message appears per connection.
    for (const QSharedPointer<HierInterface>& end : {start, endInterface})
    {
        if (!end.dynamicCast<ActiveInterface>())
        {
            emit diagram_->errorMessage(tr("Connection '%1' ends at the top-level interface '%2' of the imported "
                                           "design and was not imported").arg(connection.name(), interfaceName(end)));
            return false;
        }
    }

    startItem = findRenamedItem(instanceName(start), renames);
    if (!startItem)
    {
        return false;
    }
    endItem = findRenamedItem(instanceName(endInterface), renames);
    return endItem != nullptr;
}

SystemComponentItem* SWDesignImport::findRenamedItem(const QString& instanceName, const RenameTable& renames)
{
    const QString sceneName = renames.value(instanceName);
    SystemComponentItem* item = diagram_->findComponentItemByName(sceneName);
    if (!item)
    {
        // The message names the box as the scene would know it, which after a rename differs from
        // the name in the imported design.
        emit diagram_->errorMessage(tr("Component '%1' was not found in the design").arg(sceneName));
    }
    return item;
}

ConnectionEndpoint* SWDesignImport::findOrCreateApiPort(SystemComponentItem* item, QSharedPointer<HierInterface> end,
    QSharedPointer<Design> design)
{
    const QString name = end->getBusReference();
    if (SWPortItem* port = item->getSWPort(name, ConnectionEndpoint::ENDPOINT_TYPE_API))
    {
        return port;
    }
    // The missing interface is reported even though a port is made for it, so the user learns that
    // the component lacks it.
    emit diagram_->errorMessage(
        tr("API interface '%1' was not found in the component '%2'").arg(name, instanceName(end)));
    return diagram_->createMissingPort(name, ConnectionEndpoint::ENDPOINT_TYPE_API, item, design);
}

ConnectionEndpoint* SWDesignImport::findComPort(SystemComponentItem* item, QSharedPointer<HierInterface> end)
{
    const QString name = end->getBusReference();
    SWPortItem* port = item->getSWPort(name, ConnectionEndpoint::ENDPOINT_TYPE_COM);
    if (!port)
    {
        emit diagram_->errorMessage(
            tr("COM interface '%1' was not found in the component '%2'").arg(name, instanceName(end)));
    }
    return port;
}

void SWDesignImport::addConnection(ConnectionEndpoint* start, ConnectionEndpoint* end,
    const Interconnection& connection, bool imported)
{
    if (connection.isOffPage())
    {
        // An off-page connection runs between the connectors of the two ports, not the ports
        // themselves, and its item is hidden below.
        start = start->getOffPageConnector();
        end = end->getOffPageConnector();
    }
    auto* item = new GraphicsConnection(start, end, true, connection.name(), connection.description(), diagram_);
    item->setImported(imported);
    if (connection.isOffPage())
    {
        item->hide();
    }
    QObject::connect(item, &GraphicsConnection::errorMessage, diagram_, &DesignDiagram::errorMessage,
        Qt::UniqueConnection);
    diagram_->addItem(item);
    item->updatePosition();
}

QStringList SWDesignImport::sceneInstanceNames() const
{
    QStringList names;
    // items() includes nested items, so boxes inside columns and mapping boxes count as well.
    for (QGraphicsItem* item : diagram_->items())
    {
        if (auto* box = dynamic_cast<SystemComponentItem*>(item))
        {
            names.append(box->name());
        }
    }
    return names;
}
