#pragma once

#include "BusInterfaceCopyData.h"
#include "ColumnCopyData.h"
#include "ComponentInstanceCopyData.h"

#include <designeditors/framework/ComponentDesignDiagram.h>

#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QSharedPointer>
#include <QStringList>

class AdHocConnection;
class AdHocInterfaceItem;
class AdHocTieOffResolver;
class BusInterface;
class ColumnDesc;
class ComponentInstance;
class ConnectionRoute;
class CorvenaGroup;
class CorvenaPlaceholder;
class Design;
class DraftInterfaceCompletion;
class GraphicsColumn;
class HWComponentItem;
class HWConnectionEndpoint;
class HWConnectionRecords;
class HWDesignClipboard;
class HWDesignLoader;
class HWDropHandler;
class Interconnection;
class InterfaceGraphicsData;
class Port;
class PortReference;
class QMimeData;

// The scene of a hardware design: columns of instances, top-level interfaces and top-level ad-hoc
// ports, the connections drawn between them, the draft interfaces that take over what they are
// connected to, the clipboard, library drops and the packaging of draft instances.
class HWDesignDiagram : public ComponentDesignDiagram
{
    Q_OBJECT

public:
    using BusInterfaceCollectionCopyData = QList<BusInterfaceCopyData>;
    using ComponentCollectionCopyData = QList<ComponentInstanceCopyData>;
    using ColumnCollectionCopyData = QList<ColumnCopyData>;

    // The parent is the design tab, when there is one.
    HWDesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider,
        QWidget* parent = nullptr);
    ~HWDesignDiagram() override;

    // Rewrites the top component's bus interfaces from the valid top-level interface items.
    void updateTopComponentInterfaces() override;
    void addColumn(QSharedPointer<ColumnDesc> desc) override;

    // The design's graphics record of the interface; a new one at (0, 0) is appended to the
    // design when there is none.
    static QSharedPointer<InterfaceGraphicsData> findOrCreateInterfaceGraphicsData(QSharedPointer<Design> design,
        const QString& interfaceName);

    // The instance item of that name, or null after an error message.
    HWComponentItem* getComponentItem(const QString& instanceName);
    HWComponentItem* findInstanceItem(const QString& instanceName);

    // The load steps of one instance, one interconnection, the top-level ad-hoc ports and one
    // ad-hoc connection.
    void loadComponentInstance(QSharedPointer<ComponentInstance> instance, QSharedPointer<Design> design);
    void loadInterconnection(QSharedPointer<Interconnection> interconnection, QSharedPointer<Design> design);
    void loadTopAdHocInterfaces(QSharedPointer<Design> design);
    void loadAdHocConnection(QSharedPointer<AdHocConnection> connection);

    void onAdHocVisibilityChanged(const QString& portName, bool visible) override;
    HWConnectionEndpoint* getDiagramAdHocPort(const QString& portName) override;
    HWConnectionEndpoint* createAdhocItem(const QString& portName) override;
    void onShowAdHocPort(AdHocItem* port) override;
    void onHideAdHocPort(AdHocItem* port) override;

    // The name itself when free, else with "_1", "_2", ... in place of a trailing number.
    static QString createUniqueName(const QString& name, const QStringList& usedNames);
    // The names of the top-level bus interface items in descending stacking order.
    QStringList getTopInterfaceNames() const;

    // A draft top-level interface connected to an interface of fixed type takes over its name,
    // mode, types and port maps; false when the user cancelled the port map setup.
    bool completeDraftInterface(HWConnectionEndpoint* source, HWConnectionEndpoint* draft,
        GraphicsConnection* connection, QUndoCommand* parentCommand);
    void adoptInterfaceMode(HWConnectionEndpoint* source, HWConnectionEndpoint* target, QUndoCommand* parentCommand);
    void adoptBusAndAbstractionType(HWConnectionEndpoint* source, HWConnectionEndpoint* target,
        QUndoCommand* parentCommand);
    // Gives the target the source interface's port maps, with copies of the source ports its
    // component lacks.
    void copyPortMaps(QSharedPointer<Component> sourceComponent, QSharedPointer<BusInterface> sourceInterface,
        HWConnectionEndpoint* target, QUndoCommand* parentCommand);

    // Draft items made by clicks.
    void createDraftInstance(GraphicsColumn* column, const QPointF& position);
    void addDraftBusPort(HWComponentItem* item, const QPointF& position);
    // An instance of the component at the position in the column there, added under the parent
    // at once; null when there is no column at the position.
    HWComponentItem* createInstanceAt(QSharedPointer<Component> component, const QString& instanceName,
        const QPointF& position, QUndoCommand* parentCommand);
    // The endpoint whose scene bounding rectangle is nearest the point within the distance.
    HWConnectionEndpoint* findNearestEndpoint(const QPointF& point, qreal distance) const;

    // Clipboard records of the interface and instance items of the list; others are skipped.
    static void copyInterfaces(const QList<QGraphicsItem*>& items, BusInterfaceCollectionCopyData& collection);
    static void copyComponents(const QList<QGraphicsItem*>& items, ComponentCollectionCopyData& collection);
    // The paste steps make children of the parent and leave the edit provider to the caller.
    void pasteBusPorts(const BusInterfaceCollectionCopyData& records, HWComponentItem* target,
        QUndoCommand* parentCommand);
    void pasteTopLevelInterfaces(const BusInterfaceCollectionCopyData& records, GraphicsColumn* column,
        QUndoCommand* parentCommand, bool useCursorPosition);
    void pasteInstances(const ComponentCollectionCopyData& records, GraphicsColumn* column,
        QUndoCommand* parentCommand, bool useCursorPosition);

    // The selection's clipboard data, or null when it cannot be copied.
    QMimeData* createCopyData() const;

    // The drag state of a library drag over the scene.
    unsigned int getDroppedItemKind() const;
    bool isBusDragActive() const;
    HWConnectionEndpoint* getDropTargetEndpoint() const;

    bool canOpenComponent() const override;
    bool isHierarchicalComponent(QGraphicsItem* item) const override;
    bool canCopy() const override;
    bool canPaste() const override;
    QStringList getHierarchicalViewNames(ComponentItem* item) const override;

    AdHocTieOffResolver* getTieOffResolver() const;

public slots:
    void onSelected(QGraphicsItem* newSelection) override;
    void onCopyAction() override;
    void onPasteAction() override;
    void onAddToLibraryAction() override;
    void pasteInterfacesToDraftComponent(HWComponentItem* target);
    void pasteComponentsToColumn(const QMimeData* mimeData);
    void pasteColumns(const QMimeData* mimeData);
    void pasteHierarchicalInterfaces(const QMimeData* mimeData);

protected:
    void loadDesign(QSharedPointer<Design> design) override;

    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    void openDesignForComponent(ComponentItem* item, const QString& viewName) override;
    void updateDropAction(QGraphicsSceneDragDropEvent* event) override;
    void openActiveDesign(ComponentItem* item) override;
    int componentItemType() const override;
    int offPageConnectorItemType() const override;
    int connectionItemType() const override;
    GraphicsConnection* createConnection(ConnectionEndpoint* start, const QPointF& end) override;
    GraphicsConnection* createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end) override;
    QSharedPointer<QUndoCommand> createAddCommandForConnection(GraphicsConnection* connection) override;
    void addTopLevelInterface(GraphicsColumn* column, const QPointF& position) override;
    void addDraftItemAt(const QPointF& position) override;
    void replaceComponentItem(ComponentItem* oldItem, ComponentItem* newItem) override;

private:
    friend class HWDropHandler;
    friend class HWDesignClipboard;
    friend class HWDesignLoader;

    void loadColumns(QSharedPointer<Design> design);
    void loadTopBusInterfaces(QSharedPointer<Design> design);

    QSharedPointer<CorvenaGroup> findOrCreateAdHocGroup();
    AdHocInterfaceItem* createTopAdHocItem(const QString& portName, QSharedPointer<CorvenaPlaceholder> placeholder);
    void removeAdHocPlaceholders(const QString& portName);

    // 0 none, 1 a top-level interface, else an instance, by the column's allowed items.
    unsigned int askDraftItemType(GraphicsColumn* column);
    void editColumn(GraphicsColumn* column);

    QSharedPointer<AdHocTieOffResolver> tieOffResolver_;
    DraftInterfaceCompletion* draftCompletion_;
    HWDesignClipboard* clipboard_;
    HWDesignLoader* loader_;
    HWConnectionRecords* connectionRecords_;
    HWDropHandler* dropHandler_;
};

Q_DECLARE_METATYPE(HWDesignDiagram::BusInterfaceCollectionCopyData)
Q_DECLARE_METATYPE(HWDesignDiagram::ComponentCollectionCopyData)
Q_DECLARE_METATYPE(HWDesignDiagram::ColumnCollectionCopyData)
