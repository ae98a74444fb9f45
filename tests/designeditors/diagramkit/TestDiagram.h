#pragma once

#include <designeditors/framework/ComponentDesignDiagram.h>

#include <QList>
#include <QPair>
#include <QPointF>
#include <QSharedPointer>
#include <QStringList>

class GenericEditProvider;

// A component design diagram of the tests with an undo history of its own. Loading builds a test
// column per column of the design and a test box per instance, in the column under its position.
// Connections are kit connections between test endpoints; the other operations of a kind of
// design are recorded for the tests to read.
class TestDiagram : public ComponentDesignDiagram
{
    Q_OBJECT

public:
    explicit TestDiagram(LibraryInterface* library = nullptr, DesignWidget* parent = nullptr);
    TestDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider, DesignWidget* parent);

    QSharedPointer<GenericEditProvider> provider() const;

    void updateTopComponentInterfaces() override;
    void addColumn(QSharedPointer<ColumnDesc> desc) override;
    void onSelected(QGraphicsItem* newSelection) override;
    void onCopyAction() override;
    void onPasteAction() override;
    void onAddToLibraryAction() override;

    using ComponentDesignDiagram::createConnection;
    using ComponentDesignDiagram::loadDesign;

    // The views a box's component offers as hierarchical, by instance name.
    void setHierarchicalViews(const QString& instanceName, const QStringList& viewNames);
    void setCanCopy(bool canCopy);

    int interfaceUpdates = 0;
    QGraphicsItem* lastSelected = nullptr;
    int selections = 0;
    QList<QPair<ComponentItem*, ComponentItem*>> replacements;
    QList<QPointF> topLevelInterfaces;
    QList<QPointF> drafts;
    QList<QPair<ComponentItem*, QString>> openedDesigns;
    QList<ComponentItem*> openedActiveDesigns;

protected:
    void loadDesign(QSharedPointer<Design> design) override;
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

private:
    QSharedPointer<GenericEditProvider> provider_;
    QMap<QString, QStringList> hierarchicalViews_;
    bool canCopy_ = false;
};
