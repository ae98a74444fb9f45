#pragma once

#include <QPointF>
#include <QSharedPointer>
#include <QUndoCommand>

class Component;
class ComponentDesignDiagram;
class ComponentInstance;
class Design;
class GraphicsColumn;

// A pasted instance: a copy of the instance, named anew, with its item in the column and an add
// command as child. A draft's component is copied too, so that the two drafts stay apart.
class ComponentInstancePasteCommand : public QUndoCommand
{
public:
    ComponentInstancePasteCommand(QSharedPointer<Component> component, QSharedPointer<ComponentInstance> instance,
        QPointF position, GraphicsColumn* column, ComponentDesignDiagram* diagram, QUndoCommand* parent = nullptr);

private:
    QSharedPointer<ComponentInstance> instance_;
    QSharedPointer<Design> design_;
};
