#pragma once

#include <QCoreApplication>

class ComponentItem;
class QGraphicsItem;
class QGraphicsSceneMouseEvent;
class SWComponentItem;
class SystemColumn;
class SystemDesignDiagram;

// What the SW and system design scene does on the user's direct requests: the docks and the help
// page follow the selection; a double click opens an instance, packages a draft one or edits a
// column; "Add to Library", "Open Component" and "Open Design" of the context menu.
class SystemDiagramActions
{
    Q_DECLARE_TR_FUNCTIONS(SystemDesignDiagram)

public:
    explicit SystemDiagramActions(SystemDesignDiagram* diagram);

    void showSelection(QGraphicsItem* item);
    // Select mode only.
    void doubleClick(QGraphicsSceneMouseEvent* event);
    // Packages the one selected draft SW instance's component under a VLNV the user gives. A
    // component that could not be written stays a draft, and nothing is recorded.
    void addSelectedToLibrary();

    bool canOpenComponent() const;
    // Mapping boxes never count: their designs are HW designs, opened from the HW design.
    bool isHierarchicalComponent(QGraphicsItem* item) const;
    void openDesignForComponent(ComponentItem* item, const QString& viewName);
    void openActiveDesign(ComponentItem* item);

private:
    void editColumn(SystemColumn* column);
    void package(SWComponentItem* item);

    // Not owned.
    SystemDesignDiagram* diagram_;
};
