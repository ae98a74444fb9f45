#pragma once

#include <designeditors/framework/ComponentDesignDiagram.h>

#include <functional>

class ConnectionRoute;
class HierInterface;
class Interconnection;
class HWMappingItem;
class IGraphicsItemStack;
class SWInterfaceItem;
class SystemComponentItem;
class SystemDesignClipboard;
class ApiInterface;
class ColumnDesc;
class ComInterface;
class Component;
class SWInstance;

// The scene of a SW design (software instances in columns, with the top component's API and COM
// interfaces) or of a system design (the hardware instances of the HW design as mapping boxes
// holding the software mapped onto them), and the API and COM connections between them.
class SystemDesignDiagram : public ComponentDesignDiagram
{
    Q_OBJECT

public:
    // Clipboard records: private copies of the model objects, except the column's own description.
    struct PortCopyData
    {
        QString name;
        QSharedPointer<ApiInterface> apiInterface;
        QSharedPointer<ComInterface> comInterface;
        QPointF position;
    };
    using PortCollectionCopyData = QList<PortCopyData>;
    struct ComponentCopyData
    {
        QSharedPointer<Component> component;
        QSharedPointer<SWInstance> instance;
    };
    using ComponentCollectionCopyData = QList<ComponentCopyData>;
    struct ColumnCopyData
    {
        QSharedPointer<ColumnDesc> desc;
        ComponentCollectionCopyData instances;
        PortCollectionCopyData interfaces;
    };
    using ColumnCollectionCopyData = QList<ColumnCopyData>;

    SystemDesignDiagram(bool onlySW, LibraryInterface* library, QSharedPointer<IEditProvider> editProvider,
        DesignWidget* parent);
    ~SystemDesignDiagram() override;

    void updateTopComponentInterfaces() override;
    // A new column, added with undo.
    void addColumn(QSharedPointer<ColumnDesc> desc) override;
    // The names of the hardware instances, then of the software instances, duplicates kept.
    QStringList getUsedInstanceNames() const override;

    // The model reference of one end of a new connection: an instance reference for a port, a
    // hierarchical one for a top-level interface.
    QSharedPointer<HierInterface> createInterfaceReference(ConnectionEndpoint* endpoint) const;
    // The base name, or the first "base_n" from 0 up, that no top-level interface or layout record uses.
    QString createInterfaceName(const QString& baseName) const;
    // The base name, or the first "base_n" from 0 up that no column of the design uses.
    QString createColumnName(const QString& baseName) const;
    bool isOnlySW() const;
    // Copies a library SW design's instances into the stack and draws its connections between them.
    // The scene alone changes: nothing is added to the edited design or to the undo list.
    void importSWDesign(QSharedPointer<Design> design, IGraphicsItemStack* stack, const QPointF& position);

public slots:
    void onSelected(QGraphicsItem* newSelection) override;
    void onCopyAction() override;
    void onPasteAction() override;
    void onAddToLibraryAction() override;

protected:
    void loadDesign(QSharedPointer<Design> design) override;

    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

    void openDesignForComponent(ComponentItem* item, const QString& viewName) override;
    void updateDropAction(QGraphicsSceneDragDropEvent* event) override;
    bool canOpenComponent() const override;
    bool isHierarchicalComponent(QGraphicsItem* item) const override;
    bool canCopy() const override;
    bool canPaste() const override;
    void openActiveDesign(ComponentItem* item) override;
    QStringList getHierarchicalViewNames(ComponentItem* item) const override;
    int componentItemType() const override;
    int offPageConnectorItemType() const override;
    int connectionItemType() const override;
    GraphicsConnection* createConnection(ConnectionEndpoint* start, const QPointF& end) override;
    GraphicsConnection* createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end) override;
    QSharedPointer<QUndoCommand> createAddCommandForConnection(GraphicsConnection* connection) override;
    void addTopLevelInterface(GraphicsColumn* column, const QPointF& position) override;
    void addDraftItemAt(const QPointF& position) override;
    void replaceComponentItem(ComponentItem* oldItem, ComponentItem* newItem) override;

    // Ends of stored connections and the items they name; also used by the SW design import.
    ConnectionEndpoint* createMissingPort(const QString& name, int endpointType, SystemComponentItem* item,
        QSharedPointer<Design> design);
    SystemComponentItem* findComponentItemByName(const QString& instanceName);

private:
    // Draft-mode clicks onto a draft instance and into a stack of instances.
    void addDraftPort(SystemComponentItem* instance, const QPointF& position);
    void addDraftInstance(IGraphicsItemStack* stack, const QPointF& position);
    // The docks follow the instances that a command adds and removes.
    template <typename Command> void connectInstanceSignals(Command* command);

    void addDefaultColumns(QSharedPointer<Design> design) const;
    void loadColumns(QSharedPointer<Design> design);
    void loadHWInstances(QSharedPointer<Design> design);
    void loadSWInstances(QSharedPointer<Design> design);
    // Into the column under the stored position when it takes the item, else the next one in turn.
    void placeAtStoredPosition(QGraphicsItem* item, const QPointF& position);
    // Into the column whose turn it is, without asking the column.
    void placeInNextColumn(QGraphicsItem* item);

    void loadTopLevelInterfaces(QSharedPointer<Design> design);
    void placeTopLevelInterface(SWInterfaceItem* item);
    void loadApiConnections(QSharedPointer<Design> design);
    void loadComConnections(QSharedPointer<Design> design);
    ConnectionEndpoint* resolveConnectionEnd(QSharedPointer<HierInterface> end, int endpointType,
        const QString& connectionName, QSharedPointer<Design> design);
    ConnectionEndpoint* resolveTopLevelEnd(const QString& interfaceName, int endpointType,
        const QString& connectionName);
    ConnectionEndpoint* findTopLevelInterfaceItem(const QString& name) const;
    ConnectionEndpoint* createMissingTopLevelInterface(const QString& kind, const QString& name);
    ConnectionEndpoint* findOrCreatePort(SystemComponentItem* item, const QString& name, int endpointType,
        QSharedPointer<Design> design);
    QSharedPointer<ConnectionRoute> findOrCreateRoute(const QString& connectionName);
    HWMappingItem* findMappingItemByUuid(const QString& uuid);
    // The topmost scene item that matches, or null.
    QGraphicsItem* topmostItem(const std::function<bool(QGraphicsItem*)>& matches) const;
    // The same among the instance boxes, in the order remembered during a load.
    QGraphicsItem* topmostBox(const std::function<bool(QGraphicsItem*)>& matches) const;
    void rememberBoxOrder();
    // Both ends are off-page connectors when the connection is marked off-page.
    bool resolveEnds(const Interconnection& connection, QSharedPointer<HierInterface> endInterface, int endpointType,
        QSharedPointer<Design> design, ConnectionEndpoint*& start, ConnectionEndpoint*& end);
    void addLoadedConnection(GraphicsConnection* connection, bool routeOffPage);

    friend class SystemDesignClipboard;
    friend class SWDesignImport;

    const bool onlySW_;
    SystemDesignClipboard* clipboard_;
    int dragKind_ = 0;
    // Not owned.
    ConnectionEndpoint* highlightedEndpoint_ = nullptr;
    int placementCounter_ = 0;
    // The instance boxes topmost first, while a load needs no other order.
    QList<QGraphicsItem*> boxesInStackingOrder_;
    bool boxOrderRemembered_ = false;
};

Q_DECLARE_METATYPE(SystemDesignDiagram::PortCollectionCopyData)
Q_DECLARE_METATYPE(SystemDesignDiagram::ComponentCollectionCopyData)
Q_DECLARE_METATYPE(SystemDesignDiagram::ColumnCollectionCopyData)
