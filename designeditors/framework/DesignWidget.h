#pragma once

#include <common/DrawMode.h>
#include <common/TabDocument.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

class Component;
class ComponentItem;
class ConnectionEndpoint;
class Design;
class DesignConfiguration;
class GenericEditProvider;
class GraphicsConnection;
class LibraryInterface;
class PendingEditorForm;

// The base of the HW, SW and system design tabs. Until the diagram exists a tab resolves the
// design of a component view through the library and shows what it opened.
class DesignWidget : public TabDocument
{
    Q_OBJECT

public:
    DesignWidget(LibraryInterface* library, QWidget* parent);

    // The design's VLNV: the design reference of the configuration, else the view's reference.
    VLNV getIdentifyingVLNV() const override;
    // The component that owns the design.
    VLNV getDocumentVLNV() const override;
    QSharedPointer<IEditProvider> getEditProvider() const override;
    void refresh() override;
    void setZoomLevel(int level) override;
    void setMode(DrawMode mode) override;
    void setProtection(bool locked) override;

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

public slots:
    bool saveAs() override;
    virtual void addColumn() = 0;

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
    // The reference that the component gives for the view: a design or a design configuration.
    virtual VLNV hierarchyReference(const Component& component, const QString& viewName) const = 0;
    // The kind shown in the tab's title.
    virtual QString kindText() const = 0;

    // Resolves the reference of the view to a design (through its configuration when it names
    // one) and shows it; false when no design results, after reporting failureMessage.
    bool openView(QSharedPointer<Component> component, const QString& viewName, const QString& failureMessage);

    LibraryInterface* library() const;

private:
    // Counts the component and the components of the design's instances among the related
    // documents, so that saving one of them refreshes the tab.
    void relateDocuments();
    void showDesign();

    LibraryInterface* library_;
    QSharedPointer<GenericEditProvider> editProvider_;
    QSharedPointer<Component> component_;
    QString viewName_;
    QSharedPointer<Design> design_;
    QSharedPointer<DesignConfiguration> configuration_;
    QList<VLNV> relatedDocuments_;
    PendingEditorForm* form_;
};
