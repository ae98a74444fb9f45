#pragma once

#include <designeditors/framework/DesignWidget.h>

class ConnectionEndpoint;
class Design;
class DesignConfiguration;
class QGraphicsItem;
class QUndoCommand;

// The tab of a SW design (only-SW), which hangs off a view of the component, or of a system design,
// which hangs off a system view and is brought up to date with its HW design whenever it opens.
class SystemDesignWidget : public DesignWidget
{
    Q_OBJECT

public:
    SystemDesignWidget(bool onlySW, LibraryInterface* library, QWidget* parent);

    // The design configuration's design, else the reference of the open view.
    VLNV getIdentifyingVLNV() const override;
    // Every tool but the interface tool while unlocked, only selection while locked.
    unsigned int getSupportedDrawModes() const override;
    bool setDesign(QSharedPointer<Component> component, const QString& viewName) override;
    bool setDesign(const VLNV& componentVLNV, const QString& viewName) override;
    int getImplementation() const override;

protected:
    // Delete removes the selection, all of one kind, as one undo step; other keys and a locked tab
    // do nothing.
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // Writes the component, its design and configuration under a new component VLNV.
    bool saveAs() override;
    void addColumn() override;

private:
    // False when the user keeps the columns: they hold HW, or they are not empty and he says no.
    bool confirmColumnRemoval(const QList<QGraphicsItem*>& columns);
    void removeColumns(const QList<QGraphicsItem*>& columns);
    void removeComponents(const QList<QGraphicsItem*>& components);
    void removePorts(const QList<QGraphicsItem*>& ports);
    void removeInterfaces(const QList<QGraphicsItem*>& interfaces);
    void removeConnections(const QList<QGraphicsItem*>& connections, int type);
    // A design-only end on a component of the library goes with its last use.
    void removeIfInvalid(ConnectionEndpoint* endpoint, QUndoCommand* parent);

    // A SW design hangs off a view, a system design off a system view.
    VLNV hierarchyReference(const Component& component, const QString& viewName) const;
    // The design of the reference, through its configuration when it names one.
    bool resolveDesign(VLNV reference, QSharedPointer<Design>& design,
        QSharedPointer<DesignConfiguration>& configuration) const;
    // Points the open view of the component copy at the saved documents.
    void repointOpenView(const QSharedPointer<Component>& copy, const VLNV& designVLNV,
        const VLNV& configurationVLNV) const;

    bool onlySW_;
};
