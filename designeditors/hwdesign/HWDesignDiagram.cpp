#include "HWDesignDiagram.h"

#include "AdHocInterfaceItem.h"
#include "AdHocTieOffResolver.h"
#include "HWComponentItem.h"
#include "HWConnection.h"
#include "HWConnectionEndpoint.h"
#include "HWDesignLoader.h"
#include "OffPageConnectorItem.h"

#include <designeditors/framework/DesignWidget.h>

#include <docmodel/design/Design.h>

#include <QUndoCommand>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

HWDesignDiagram::HWDesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider,
    QWidget* parent)
    : ComponentDesignDiagram(library, editProvider, qobject_cast<DesignWidget*>(parent)),
      tieOffResolver_(new AdHocTieOffResolver()),
      draftCompletion_(nullptr),
      clipboard_(nullptr),
      dropHandler_(nullptr),
      loader_(new HWDesignLoader(*this))
{
}

HWDesignDiagram::~HWDesignDiagram()
{
    tieOffResolver_.clear();
}

void HWDesignDiagram::updateTopComponentInterfaces() {}
void HWDesignDiagram::addColumn(QSharedPointer<ColumnDesc>) {}

QSharedPointer<InterfaceGraphicsData> HWDesignDiagram::findOrCreateInterfaceGraphicsData(
    QSharedPointer<Design> design, const QString& interfaceName)
{
    for (const QSharedPointer<InterfaceGraphicsData>& record : design->getInterfaceGraphicsData())
    {
        if (record->getName() == interfaceName)
        {
            return record;
        }
    }
    auto record = QSharedPointer<InterfaceGraphicsData>::create(interfaceName, QPointF(), QVector2D());
    design->getVendorExtensions()->append(record);
    return record;
}

HWComponentItem* HWDesignDiagram::getComponentItem(const QString&) { return nullptr; }
HWComponentItem* HWDesignDiagram::findInstanceItem(const QString& instanceName) { return getComponentItem(instanceName); }
void HWDesignDiagram::loadComponentInstance(QSharedPointer<ComponentInstance> instance, QSharedPointer<Design> design)
{
    loader_->loadComponentInstance(instance, design);
}

void HWDesignDiagram::loadInterconnection(QSharedPointer<Interconnection> interconnection,
    QSharedPointer<Design> design)
{
    loader_->loadInterconnection(interconnection, design);
}

void HWDesignDiagram::loadTopAdHocInterfaces(QSharedPointer<Design> design)
{
    loader_->loadTopAdHocInterfaces(design);
}

void HWDesignDiagram::loadAdHocConnection(QSharedPointer<AdHocConnection> connection)
{
    loader_->loadAdHocConnection(connection, getDesign());
}

void HWDesignDiagram::onAdHocVisibilityChanged(const QString&, bool) {}
HWConnectionEndpoint* HWDesignDiagram::getDiagramAdHocPort(const QString&) { return nullptr; }
HWConnectionEndpoint* HWDesignDiagram::createAdhocItem(const QString& portName)
{
    return getDesign() ? loader_->createAdHocPortItem(portName, getDesign()) : nullptr;
}

void HWDesignDiagram::onShowAdHocPort(AdHocItem* port)
{
    loader_->showAdHocPort(port);
}

void HWDesignDiagram::onHideAdHocPort(AdHocItem* port)
{
    loader_->hideAdHocPort(port, getDesign());
}

QString HWDesignDiagram::createUniqueName(const QString& name, const QStringList&) { return name; }
QStringList HWDesignDiagram::getTopInterfaceNames() const { return {}; }
bool HWDesignDiagram::completeDraftInterface(HWConnectionEndpoint*, HWConnectionEndpoint*, GraphicsConnection*, QUndoCommand*) { return false; }
void HWDesignDiagram::adoptInterfaceMode(HWConnectionEndpoint*, HWConnectionEndpoint*, QUndoCommand*) {}
void HWDesignDiagram::adoptBusAndAbstractionType(HWConnectionEndpoint*, HWConnectionEndpoint*, QUndoCommand*) {}
void HWDesignDiagram::copyPortMaps(QSharedPointer<Component>, QSharedPointer<BusInterface>, HWConnectionEndpoint*, QUndoCommand*) {}
void HWDesignDiagram::createDraftInstance(GraphicsColumn*, const QPointF&) {}
void HWDesignDiagram::addDraftBusPort(HWComponentItem*, const QPointF&) {}
HWComponentItem* HWDesignDiagram::createInstanceAt(QSharedPointer<Component>, const QString&, const QPointF&, QUndoCommand*) { return nullptr; }
HWConnectionEndpoint* HWDesignDiagram::findNearestEndpoint(const QPointF&, qreal) const { return nullptr; }
void HWDesignDiagram::copyInterfaces(const QList<QGraphicsItem*>&, BusInterfaceCollectionCopyData&) {}
void HWDesignDiagram::copyComponents(const QList<QGraphicsItem*>&, ComponentCollectionCopyData&) {}
void HWDesignDiagram::pasteBusPorts(const BusInterfaceCollectionCopyData&, HWComponentItem*, QUndoCommand*) {}
void HWDesignDiagram::pasteTopLevelInterfaces(const BusInterfaceCollectionCopyData&, GraphicsColumn*, QUndoCommand*, bool) {}
void HWDesignDiagram::pasteInstances(const ComponentCollectionCopyData&, GraphicsColumn*, QUndoCommand*, bool) {}
QMimeData* HWDesignDiagram::createCopyData() const { return nullptr; }
unsigned int HWDesignDiagram::getDroppedItemKind() const { return 0; }
bool HWDesignDiagram::isBusDragActive() const { return false; }
HWConnectionEndpoint* HWDesignDiagram::getDropTargetEndpoint() const { return nullptr; }
bool HWDesignDiagram::canOpenComponent() const { return false; }
bool HWDesignDiagram::isHierarchicalComponent(QGraphicsItem*) const { return false; }
bool HWDesignDiagram::canCopy() const { return false; }
bool HWDesignDiagram::canPaste() const { return false; }
QStringList HWDesignDiagram::getHierarchicalViewNames(ComponentItem*) const { return {}; }
AdHocTieOffResolver* HWDesignDiagram::getTieOffResolver() const { return tieOffResolver_.data(); }
void HWDesignDiagram::onSelected(QGraphicsItem*) {}
void HWDesignDiagram::onCopyAction() {}
void HWDesignDiagram::onPasteAction() {}
void HWDesignDiagram::onAddToLibraryAction() {}
void HWDesignDiagram::pasteInterfacesToDraftComponent(HWComponentItem*) {}
void HWDesignDiagram::pasteComponentsToColumn(const QMimeData*) {}
void HWDesignDiagram::pasteColumns(const QMimeData*) {}
void HWDesignDiagram::pasteHierarchicalInterfaces(const QMimeData*) {}
void HWDesignDiagram::loadDesign(QSharedPointer<Design>) {}
void HWDesignDiagram::dragEnterEvent(QGraphicsSceneDragDropEvent*) {}
void HWDesignDiagram::dragLeaveEvent(QGraphicsSceneDragDropEvent*) {}
void HWDesignDiagram::dropEvent(QGraphicsSceneDragDropEvent*) {}
void HWDesignDiagram::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) {}
void HWDesignDiagram::openDesignForComponent(ComponentItem*, const QString&) {}
void HWDesignDiagram::updateDropAction(QGraphicsSceneDragDropEvent*) {}
void HWDesignDiagram::openActiveDesign(ComponentItem*) {}
int HWDesignDiagram::componentItemType() const { return HWComponentItem::TYPE; }
int HWDesignDiagram::offPageConnectorItemType() const { return OffPageConnectorItem::TYPE; }
int HWDesignDiagram::connectionItemType() const { return HWConnection::TYPE; }
GraphicsConnection* HWDesignDiagram::createConnection(ConnectionEndpoint*, const QPointF&) { return nullptr; }
GraphicsConnection* HWDesignDiagram::createConnection(ConnectionEndpoint*, ConnectionEndpoint*) { return nullptr; }
QSharedPointer<QUndoCommand> HWDesignDiagram::createAddCommandForConnection(GraphicsConnection*) { return QSharedPointer<QUndoCommand>(new QUndoCommand()); }
void HWDesignDiagram::addTopLevelInterface(GraphicsColumn*, const QPointF&) {}
void HWDesignDiagram::addDraftItemAt(const QPointF&) {}
void HWDesignDiagram::replaceComponentItem(ComponentItem*, ComponentItem*) {}
void HWDesignDiagram::loadColumns(QSharedPointer<Design>) {}
void HWDesignDiagram::loadTopBusInterfaces(QSharedPointer<Design>) {}
void HWDesignDiagram::placeItem(QGraphicsItem*, bool) {}
QSharedPointer<CorvenaGroup> HWDesignDiagram::findOrCreateAdHocGroup() { return {}; }
AdHocInterfaceItem* HWDesignDiagram::createTopAdHocItem(const QString&, QSharedPointer<CorvenaPlaceholder>) { return nullptr; }
void HWDesignDiagram::removeAdHocPlaceholders(const QString&) {}
unsigned int HWDesignDiagram::askDraftItemType(GraphicsColumn*) { return 0; }
void HWDesignDiagram::editColumn(GraphicsColumn*) {}
