#pragma once

#include <designeditors/framework/ComponentDesignDiagram.h>

#include <QScopedPointer>

#include <functional>

class HierInterface;

class IGraphicsItemStack;
class SystemComponentItem;
class SystemDesignClipboard;
class SystemDiagramActions;
class SystemDropHandler;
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
    // A new SW instance of the component, named uniquely in the design.
    QSharedPointer<SWInstance> createSWInstance(QSharedPointer<Component> component) const;
    // What is dragged over the scene: 0 nothing usable, 1 SW component, 2 HW component, 3 API or COM
    // definition, 4 design.
    int getDragKind() const;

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

    // The topmost scene item that matches, or null.
    QGraphicsItem* topmostItem(const std::function<bool(QGraphicsItem*)>& matches) const;
    // The same among the instance boxes, in the order remembered during a load.
    QGraphicsItem* topmostBox(const std::function<bool(QGraphicsItem*)>& matches) const;
    void rememberBoxOrder();
    void forgetBoxOrder();

    friend class SystemDesignClipboard;
    friend class SystemDiagramActions;
    friend class SystemDesignLoader;
    friend class SWDesignImport;

    const bool onlySW_;
    SystemDesignClipboard* clipboard_;
    QScopedPointer<SystemDiagramActions> actions_;
    SystemDropHandler* dropHandler_;
    // The instance boxes topmost first, while a load needs no other order.
    QList<QGraphicsItem*> boxesInStackingOrder_;
    bool boxOrderRemembered_ = false;
};

Q_DECLARE_METATYPE(SystemDesignDiagram::PortCollectionCopyData)
Q_DECLARE_METATYPE(SystemDesignDiagram::ComponentCollectionCopyData)
Q_DECLARE_METATYPE(SystemDesignDiagram::ColumnCollectionCopyData)
