#pragma once

#include "AdHocEnabled.h"

#include <common/DrawMode.h>
#include <docmodel/common/VLNV.h>

#include <QGraphicsScene>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

class Associable;
class ColumnDesc;
class ComponentItem;
class ConnectionEndpoint;
class CorvenaPosition;
class Design;
class DesignConfiguration;
class DesignWidget;
class GraphicsColumnLayout;
class GraphicsConnection;
class IEditProvider;
class LibraryInterface;
class QGraphicsLineItem;
class QMenu;
class QUndoCommand;
class StickyNote;
class VendorExtension;

// The scene behind every design tab: the top component, its design and configuration, the
// library, the tab's edit provider on which every change is recorded, the columns, the drawing
// mode and the lock against edits. It draws the dotted grid, zooms its tab with Ctrl and the
// wheel, names new instances, counts the documents the design uses and owns the sticky notes and
// their association lines. It is also the ad-hoc visibility source of the top component.
class DesignDiagram : public QGraphicsScene, public AdHocEnabled
{
    Q_OBJECT

public:
    // The interaction states; the component design diagram uses 1 to 3 for its own gestures.
    enum InteractionState
    {
        STATE_IDLE = 0,
        STATE_CONTEXT_MENU = 1,
        STATE_REPLACE = 2,
        STATE_MULTI_CONNECT = 3,
        STATE_ASSOCIATION = 4
    };

    DesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider, DesignWidget* parent);
    ~DesignDiagram() override;

    // Clears selection, history and scene, then loads the design and its sticky notes without
    // recording anything.
    bool setDesign(QSharedPointer<Component> component, QSharedPointer<Design> design,
        QSharedPointer<DesignConfiguration> configuration);

    // Replaces the column layout by an empty one (the old one deletes its columns) and clears
    // the scene.
    virtual void clearScene();
    // Brings the top component's interfaces up to date with the diagram before a save.
    virtual void updateTopComponentInterfaces() = 0;
    // "Sticky Notes" shows or hides the notes and association lines; other names are ignored.
    virtual void setVisibilityControlState(const QString& name, bool visible);
    virtual void setMode(DrawMode mode);
    virtual void addColumn(QSharedPointer<ColumnDesc> desc) = 0;
    virtual QSharedPointer<IEditProvider> getEditProvider() const;

    QSharedPointer<Component> getEditedComponent() const;
    // Makes the component the one the diagram edits, as after a save under a new VLNV; the scene
    // and the history stay. The ad-hoc visibilities are kept.
    void setEditedComponent(QSharedPointer<Component> component);
    QSharedPointer<Design> getDesign() const;
    QSharedPointer<DesignConfiguration> getDesignConfiguration() const;
    QSharedPointer<GraphicsColumnLayout> getLayout() const;
    LibraryInterface* getLibraryInterface() const;
    DrawMode getMode() const;
    DesignWidget* getParentTab() const;

    // While locked nothing in the diagram can be edited.
    bool isProtected() const;
    void setProtection(bool locked);
    bool isLoading() const;
    int getInteractionState() const;
    void setInteractionState(int state);

    // A unique name from the "Policies/InstanceNames" template.
    QString createInstanceName(const QString& componentName) const;
    // The same, free of the other names too: boxes the scene shows without the design holding them.
    QString createInstanceName(const QString& componentName, const QStringList& alsoUsed) const;
    // The first instance box under the point in descending stacking order, or null.
    ComponentItem* getTopmostComponent(const QPointF& scenePoint) const;
    // Every instance box of the scene in descending stacking order.
    QList<ComponentItem*> getInstances() const;
    // The instance's active view in the configuration, or empty.
    QString getActiveViewOf(ComponentItem* item) const;

    // The type shared by all the items, or -1 when empty or mixed.
    static int getCommonItemType(const QList<QGraphicsItem*>& items);
    static bool sortByX(const QGraphicsItem* first, const QGraphicsItem* second);
    // A label belongs to the item that carries it.
    static QGraphicsItem* getBaseItemOf(QGraphicsItem* item);

    // When the selection mixes types, the items newly selected since the previous one leave it.
    void ensureOneTypeSelected(const QList<QGraphicsItem*>& previousSelection);
    void updateNotesProtection();

    // True while an association is drawn and its line has length.
    bool isAssociationLineDrawn() const;
    void updateAssociationLine(const QPointF& scenePoint);
    void endAssociation(const QPointF& scenePoint);
    void cancelAssociation();
    // An association from the start to the item at the position, or an empty command when there is
    // no such item or it is the start itself.
    QSharedPointer<QUndoCommand> createAssociationCommand(Associable* start, QSharedPointer<CorvenaPosition> endPosition);

    // The menu of a right click at the point, or null; the caller runs and deletes it.
    virtual QMenu* createContextMenu(const QPointF& position);
    // The instance names of the design, in the design's order.
    virtual QStringList getUsedInstanceNames() const;

    void attach(QObject* editor) override;
    void detach(QObject* editor) override;
    QString adHocIdentifier() const override;

public slots:
    virtual void onVerticalScroll(qreal y);
    virtual void onComponentInstanceAdded(ComponentItem* item);
    virtual void onComponentInstanceRemoved(ComponentItem* item);
    virtual void onVendorExtensionAdded(QSharedPointer<VendorExtension> extension);
    virtual void onVendorExtensionRemoved(QSharedPointer<VendorExtension> extension);
    virtual void createStickyNote(const QPointF& position);
    virtual void onSelected(QGraphicsItem* newSelection) = 0;

    void onShow();
    // Selects the columns, not the items in them.
    void selectAll();
    void onBeginAssociation(Associable* originator);
    // Records a command that an item has carried out already.
    void onItemModified(QUndoCommand* undoCommand);

signals:
    void openComponent(const VLNV& vlnv);
    void openSWDesign(const VLNV& vlnv, const QString& viewName);
    void openCSource(ComponentItem* componentItem);
    void openDesign(const VLNV& vlnv, const QString& viewName);
    void openBus(const VLNV& busdefVLNV, const VLNV& absdefVLNV, bool disableBusDef);
    void modeChanged(DrawMode mode);
    void contentChanged();
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void helpUrlRequested(const QString& url);
    void componentInstantiated(ComponentItem* item);
    void componentInstanceRemoved(ComponentItem* item);
    void componentSelected(ComponentItem* item);
    void interfaceSelected(ConnectionEndpoint* endpoint);
    void connectionSelected(GraphicsConnection* connection);
    void clearItemSelection();

protected:
    // Builds the scene from the design.
    virtual void loadDesign(QSharedPointer<Design> design) = 0;

    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

    StickyNote* createNoteItem();
    QSharedPointer<QUndoCommand> createNoteAddCommand(StickyNote* note);

private:
    void loadStickyNotes();
    void loadNoteAssociations(StickyNote* note);
    void updateAssociationCursor(const QPointF& scenePoint);
    // The topmost item at the point that can carry an association, or null.
    Associable* associableAt(const QPointF& scenePoint) const;

    DesignWidget* parentTab_;
    // Not owned.
    LibraryInterface* library_;
    QSharedPointer<IEditProvider> editProvider_;
    QSharedPointer<Component> component_;
    QSharedPointer<Design> design_;
    QSharedPointer<DesignConfiguration> configuration_;
    QSharedPointer<GraphicsColumnLayout> layout_;
    DrawMode mode_ = MODE_SELECT;
    bool loading_ = false;
    bool locked_ = false;
    int interactionState_ = STATE_IDLE;
    QGraphicsLineItem* associationLine_ = nullptr;
};
