#pragma once

#include <designeditors/framework/DesignWidget.h>

class AdHocInterfaceItem;
class AdHocPortItem;
class ComponentParameterFinder;
class Design;
class DesignConfiguration;
class ExpressionParser;
class View;

// The tab of a hardware design: opens the design of a component's hierarchical view in a HW
// design diagram, creates a design for a component that has none, adds columns, saves the design
// under a new component and writes the structural VHDL of the design.
class HWDesignWidget : public DesignWidget
{
    Q_OBJECT

public:
    HWDesignWidget(LibraryInterface* library, QWidget* parent);
    ~HWDesignWidget() override;

    using DesignWidget::refresh;
    using DesignWidget::setDesign;
    // Opens the view's design (through its configuration when the view names one).
    bool setDesign(QSharedPointer<Component> component, const QString& viewName) override;
    // A valid component VLNV with a view opens that view; with no view the component gets a new
    // design; an invalid VLNV asks for a new component first.
    bool setDesign(const VLNV& componentVLNV, const QString& viewName) override;
    int getImplementation() const override;
    // Every tool while unlocked, only selection while locked.
    unsigned int getSupportedDrawModes() const override;
    // A tool the tab does not offer now is not taken.
    void setMode(DrawMode mode) override;

    // The component of the VLNV with a new design, written to the library; null when the user
    // cancels or a document cannot be written.
    QSharedPointer<Component> createEmptyDesign(const VLNV& componentVLNV);
    // Gives the component a "structural" view on a new design and configuration, writes the three
    // documents and opens the design. False, after a message, when a write or the opening fails.
    bool createDesignForComponent(QSharedPointer<Component> component, const QString& directory);

    // Copies the component's files from the source to the target folder. Names that climb out of
    // the source folder keep the absolute path of the file; each file not copied is reported.
    void copyComponentFiles(QSharedPointer<Component> component, const QString& sourceDirectory,
        const QString& targetDirectory);

    // Hide the selected ad-hoc ports whose port is gone from their component, in one undo step.
    void hideSelectedAdHocPorts(const QList<AdHocPortItem*>& ports);
    void hideSelectedAdHocInterfaces(const QList<AdHocInterfaceItem*>& ports);

public slots:
    // Saves the design under a new component, design and configuration chosen by the user.
    bool saveAs() override;
    void addColumn() override;
    void onVhdlGenerate();
    // The module name of the component instantiation of the open view; empty when none.
    QString findEntityName();

signals:
    // The generated VHDL file was recorded in the top component and the component written.
    void refresh(const HWDesignWidget* designWidget);

protected:
    // Delete removes the selection in one undo step; other keys, and every key while locked, go
    // to the base handler.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void deleteSelectedInstances(const QList<QGraphicsItem*>& selection);
    void deleteSelectedConnections(const QList<QGraphicsItem*>& selection);
    void deleteSelectedPorts(const QList<QGraphicsItem*>& selection);
    void deleteSelectedInterfaces(const QList<QGraphicsItem*>& selection);
    void deleteSelectedColumns(const QList<QGraphicsItem*>& selection);
    void deleteSelectedAdHocConnections(const QList<QGraphicsItem*>& selection);

    // The document type and the design's name and version in the title.
    void updateTitle();
    // Loads the design (and configuration) that the view names; false after a message.
    bool loadViewDesign(QSharedPointer<Component> component, QSharedPointer<View> view,
        QSharedPointer<Design>& design, QSharedPointer<DesignConfiguration>& configuration);
    // The VLNV with its version replaced by "version_n" for the first n from 2 that the library
    // does not hold; the VLNV itself when the library does not hold it. Versions are NMTOKENs,
    // which leave no room for brackets.
    VLNV firstFreeVersion(const VLNV& vlnv) const;

    QSharedPointer<ComponentParameterFinder> finder_;
    QSharedPointer<ExpressionParser> expressionParser_;
};
