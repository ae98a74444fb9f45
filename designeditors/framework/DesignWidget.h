#pragma once

#include <common/DrawMode.h>
#include <common/TabDocument.h>

#include <QList>
#include <QRectF>
#include <QSharedPointer>
#include <QString>

class Component;
class ComponentItem;
class ConnectionEndpoint;
class DesignDiagram;
class GenericEditProvider;
class GraphicsConnection;
class LibraryInterface;
class QGraphicsItem;
class QGraphicsView;

// The document tab of a design: one view on a design diagram, the tab's undo history, the top
// component and the name of its view whose design is open. Turns the main window's requests into
// actions on the view and the diagram and forwards the diagram's signals. The HW, SW and system
// tabs derive from it, create their diagram and load the design.
class DesignWidget : public TabDocument
{
    Q_OBJECT

public:
    DesignWidget(LibraryInterface* library, QWidget* parent);
    ~DesignWidget() override;

    // The design's VLNV: the design reference of the configuration, else the view's reference.
    VLNV getIdentifyingVLNV() const override;
    // The name is passed to the diagram whether the tab knows it or not.
    void setVisibilityControlState(const QString& name, bool state) override;
    // Reloads the top component from the library and opens the view again.
    void refresh() override;
    void fitInView() override;
    void setZoomLevel(int level) override;
    void setMode(DrawMode mode) override;
    void setProtection(bool locked) override;
    unsigned int getSupportedDrawModes() const override;
    // The component that owns the design.
    VLNV getDocumentVLNV() const override;
    QSharedPointer<IEditProvider> getEditProvider() const override;

    // Stores the component and the view; the tabs extend it to load the view's design.
    virtual bool setDesign(QSharedPointer<Component> component, const QString& viewName);
    // Loads the component from the library and opens its view.
    virtual bool setDesign(const VLNV& componentVLNV, const QString& viewName) = 0;
    // 0 for a HW design, 1 for a SW design, 2 for a system design.
    virtual int getImplementation() const = 0;

    // The edited component's VLNV; empty when none is set.
    VLNV getComponentVLNV() const;
    QString getOpenViewName() const;
    QSharedPointer<Component> getEditedComponent() const;
    QList<ComponentItem*> getInstances() const;
    // Null until the derived tab has installed its diagram.
    DesignDiagram* getDiagram() const;
    QGraphicsView* getView() const;

    // Delete the selected notes or association lines with undo.
    void removeSelectedNotes();
    void removeSelectedAssociations();

    // The diagram counts the documents its design uses.
    using TabDocument::addRelatedVLNV;
    using TabDocument::clearRelatedVLNVs;
    using TabDocument::removeRelatedVLNV;

public slots:
    // Writes configuration, design and component; false when any write fails.
    bool save() override;
    void print() override;
    virtual void addColumn() = 0;
    // Keeps the column headers at the top of the visible area.
    void onVerticalScroll(int y);

signals:
    void zoomChanged();
    void modeChanged(DrawMode mode);
    void openComponent(const VLNV& vlnv);
    void openBus(const VLNV& busdefVLNV, const VLNV& absdefVLNV, bool disableBusDef);
    void openCSource(ComponentItem* componentItem);
    void clearItemSelection();
    void componentSelected(ComponentItem* component);
    void interfaceSelected(ConnectionEndpoint* interface);
    void connectionSelected(GraphicsConnection* connection);
    void componentInstantiated(ComponentItem* component);
    void componentInstanceRemoved(ComponentItem* component);

protected:
    void showEvent(QShowEvent* event) override;

    // Installs the diagram the derived tab created; the tab owns it.
    void setDiagram(DesignDiagram* diagram);
    LibraryInterface* library() const;

private:
    // The selected items of the type; the diagram's selection is cleared.
    QList<QGraphicsItem*> takeSelected(int itemType);
    // The scene area of the items shown (hidden off-page lines are not).
    QRectF shownItemsBounds() const;
    // The shown items with the column headers in their own place, within the scene.
    QRectF drawingBounds();
    // The scene area the view shows.
    QRectF shownArea() const;
    // Whether the view shows the whole drawing, or, where it cannot hold it, only drawing.
    bool showsDrawing(const QRectF& bounds) const;
    // Centres the drawing along each direction where the view holds it, else shows its start.
    void showDrawing(const QRectF& bounds);

    LibraryInterface* library_;
    QGraphicsView* view_;
    QSharedPointer<Component> component_;
    QString viewName_;
    QSharedPointer<GenericEditProvider> editProvider_;
    DesignDiagram* diagram_ = nullptr;
};
