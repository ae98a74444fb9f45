#pragma once

#include "DesignDiagram.h"
#include "LineEndGrab.h"

#include <QList>
#include <QPoint>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class GraphicsColumn;
class QAction;
class QGraphicsSceneDragDropEvent;
class QKeyEvent;

// The base of the diagrams that place component instances in columns and join their interfaces
// with connections: the drawing tools, the Alt-drag replacement of one instance by another, the
// selection rules and the context menu. What depends on the kind of design is left to the
// subclasses.
class ComponentDesignDiagram : public DesignDiagram
{
    Q_OBJECT

public:
    ComponentDesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider,
        DesignWidget* parent);
    // Connections go first, while the endpoints they point at still exist.
    ~ComponentDesignDiagram() override;

    void clearScene() override;
    void setMode(DrawMode mode) override;
    QMenu* createContextMenu(const QPointF& position) override;

    bool singleSelection() const;
    // The first selected item is an instance drafted here and not yet in the library.
    bool draftSelected() const;
    // A double click on an instance: its active design, else its component or its only
    // hierarchical view, with a notice.
    void openInstanceDesign(ComponentItem* item);
    void openComponentOfItem(ComponentItem* item);
    // The last cursor position in scene coordinates: where a paste goes.
    QPointF getCursorScenePosition() const;
    // Connections whose first endpoint is an off-page connector.
    void hideOffPageConnections();
    // A dropped component to instantiate, read afresh from the library: null after a warning for
    // the edited component itself, and null when the library no longer holds it as a component.
    QSharedPointer<Component> readDroppedComponent(const VLNV& vlnv);

    // The connection being drawn, its start and the endpoints it may end at.
    GraphicsConnection* getTemporaryConnection() const;
    ConnectionEndpoint* getStartEndpoint() const;
    ConnectionEndpoint* getHighlightedEndpoint() const;
    QVector<ConnectionEndpoint*> getPotentialEndpoints() const;

public slots:
    virtual void onSelectionChanged();
    virtual void raiseSelectedConnectionToFront();
    virtual void onCopyAction() = 0;
    virtual void onPasteAction() = 0;
    virtual void onAddToLibraryAction() = 0;
    virtual void onOpenComponentAction();
    virtual void onOpenDesignAction(QAction* selectedAction);

protected:
    virtual void openDesignForComponent(ComponentItem* item, const QString& viewName) = 0;
    virtual void updateDropAction(QGraphicsSceneDragDropEvent* event) = 0;
    virtual void fillOpenDesignMenu(ComponentItem* item);
    virtual void prepareContextMenuActions();
    virtual bool canAddToLibrary() const;
    virtual bool canOpenComponent() const = 0;
    virtual bool canOpenDesign() const;
    virtual bool isHierarchicalComponent(QGraphicsItem* item) const = 0;
    virtual bool canCopy() const = 0;
    virtual bool canPaste() const = 0;
    virtual void openActiveDesign(ComponentItem* item) = 0;
    virtual QStringList getHierarchicalViewNames(ComponentItem* item) const = 0;
    virtual int componentItemType() const = 0;
    virtual int offPageConnectorItemType() const = 0;
    virtual int connectionItemType() const = 0;
    // A connection from the endpoint to a free point.
    virtual GraphicsConnection* createConnection(ConnectionEndpoint* start, const QPointF& end) = 0;
    virtual GraphicsConnection* createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end) = 0;
    virtual QSharedPointer<QUndoCommand> createAddCommandForConnection(GraphicsConnection* connection) = 0;
    virtual void addTopLevelInterface(GraphicsColumn* column, const QPointF& position) = 0;
    virtual void addDraftItemAt(const QPointF& position) = 0;
    virtual void replaceComponentItem(ComponentItem* oldItem, ComponentItem* newItem) = 0;
    virtual void updateConnectionDisplay(const QPointF& position);
    virtual void updateTempConnection(const QPointF& position);
    virtual void highlightConnectableEndpoint(const QPointF& position);

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;

    bool isConnectableToStart(ConnectionEndpoint* endpoint) const;
    void discardConnectionCreation();
    void destroyConnections();

    QAction* selectAllAction() const;
    QAction* copyAction() const;
    QAction* pasteAction() const;
    QAction* addToLibraryAction() const;
    QAction* openComponentAction() const;
    QMenu* openDesignMenu() const;

private:
    void setupActions();

    void beginCreateConnection(const QPointF& position);
    void startTemporaryConnection(const QPointF& position);
    // Ends the drawing at the point, as the press there or the release of a drag does, and says on
    // the window's status line why nothing was connected.
    void endConnectionAt(const QPointF& position, QWidget* eventWidget);
    void endCreateConnection(const QPointF& position);
    // Why a line ending at the endpoint (null for none) makes no connection.
    QString noConnectionReason(const ConnectionEndpoint* end) const;
    void removeTemporaryConnection();
    void highlightPotentialEndpointAt(const QPointF& position);
    void clearHighlightedEndpoint();
    void clearPotentialEndpoints();
    bool isOffPageConnector(const ConnectionEndpoint* endpoint) const;
    QList<GraphicsConnection*> connections() const;

    void updateReplaceCursor(const QPointF& position);
    bool canReplaceAt(const QPointF& position) const;
    void endReplace(const QPointF& position);

    void toggleOffPageAt(const QPointF& position);
    void toggleConnectionOffPage(GraphicsConnection* connection, QUndoCommand* parentCommand);

    GraphicsConnection* tempConnection_ = nullptr;
    ConnectionEndpoint* startEndpoint_ = nullptr;
    QVector<ConnectionEndpoint*> potentialEndpoints_;
    ConnectionEndpoint* highlightedEndpoint_ = nullptr;
    ComponentItem* replaceSource_ = nullptr;
    QList<QGraphicsItem*> previousSelection_;
    // The press that started the line, while its button is held: a release after a drag ends it.
    bool connectionDragPending_ = false;
    QPoint connectionPressScreenPosition_;
    // The selected line whose end a press took, until the release.
    LineEndGrab lineEndGrab_;

    QAction* selectAllAction_;
    QAction* copyAction_;
    QAction* pasteAction_;
    QAction* addToLibraryAction_;
    QAction* openComponentAction_;
    QMenu* openDesignMenu_;
    QPoint lastCursorPosition_;
};
