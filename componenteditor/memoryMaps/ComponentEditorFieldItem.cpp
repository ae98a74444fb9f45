/*
 * Serves the tree row of one field: it judges the field, builds its page on first request and
 * draws it inside the drawing of its register. The drawing lasts from a setVisualizer call that
 * finds the register drawn until removeGraphicsItem. An edit on the page is announced to rows
 * further up the tree before the base class handles it.
 */
#include "ComponentEditorFieldItem.h"

#include "FieldGraphItem.h"
#include "MemoryMapsVisualizer.h"
#include "SingleFieldEditor.h"

#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/Register.h>

ComponentEditorFieldItem::ComponentEditorFieldItem(QSharedPointer<Register> reg, QSharedPointer<Field> field,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<FieldValidator> fieldValidator,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    register_(reg),
    field_(field),
    expressionParser_(expressionParser),
    fieldValidator_(fieldValidator),
    validity_(model)
{
    parameterFinder_ = parameterFinder;
    referenceCounter_ = referenceCounter;
}

QString ComponentEditorFieldItem::getTooltip() const
{
    return tr("Contains details of a single field within a register.");
}

QString ComponentEditorFieldItem::text() const
{
    return field_->name();
}

bool ComponentEditorFieldItem::isValid() const
{
    // The validator runs again only after the tree has changed; until then the row repeats its
    // last answer.
    return validity_.value([this] { return fieldValidator_->validate(field_); });
}

ItemEditor* ComponentEditorFieldItem::editor()
{
    if (!editor_)
    {
        // The page gets the same validator as the row, so both judge the field by the same rules.
        auto* page = new SingleFieldEditor(field_, component_, libHandler_, parameterFinder_, expressionParser_,
            fieldValidator_);
        editor_ = page;
        connectPage(page);
        connect(page, &ItemEditor::graphicsChanged, this, &ComponentEditorFieldItem::graphicsChanged,
            Qt::UniqueConnection);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

ItemVisualizer* ComponentEditorFieldItem::visualizer()
{
    return visualizer_;
}

QGraphicsItem* ComponentEditorFieldItem::getGraphicsItem()
{
    return graphItem_;
}

void ComponentEditorFieldItem::updateGraphics()
{
    if (graphItem_)
    {
        graphItem_->refresh();
    }
}

void ComponentEditorFieldItem::removeGraphicsItem()
{
    if (!graphItem_)
    {
        return;
    }
    // The register's drawing has to let go of the field before the delete, or it would keep a
    // pointer to a deleted child.
    auto* registerDrawing = parent_ ? dynamic_cast<MemoryVisualizationItem*>(parent_->getGraphicsItem()) : nullptr;
    if (registerDrawing)
    {
        registerDrawing->removeChild(graphItem_);
    }
    graphItem_->setParent(nullptr);
    disconnect(graphItem_, &MemoryVisualizationItem::selectEditor, this, &ComponentEditorFieldItem::onSelectRequest);
    delete graphItem_;
    // Shows setVisualizer that the field may be drawn again, and makes updateGraphics do nothing
    // until then.
    graphItem_ = nullptr;
}

void ComponentEditorFieldItem::setVisualizer(MemoryMapsVisualizer* visualizer)
{
    visualizer_ = visualizer;
    // The fields of an array register are drawn in its first element only.
    auto* registerDrawing = parent_ ? dynamic_cast<MemoryVisualizationItem*>(parent_->getGraphicsItem()) : nullptr;
    // The register has to be drawn before its fields. A second call changes the visualizer but
    // adds no second drawing.
    if (!registerDrawing || graphItem_)
    {
        return;
    }
    graphItem_ = new FieldGraphItem(field_, expressionParser_, registerDrawing);
    registerDrawing->addChild(graphItem_);
    connect(graphItem_, &MemoryVisualizationItem::selectEditor, this, &ComponentEditorFieldItem::onSelectRequest,
        Qt::UniqueConnection);
}

void ComponentEditorFieldItem::onEditorChanged()
{
    // Starts at the parent's parent and stops after three rows or at the top of the tree. For a
    // field in a register, in a block, in a map, the loop tells the block, the map and the row
    // above the map; the register itself is not among them.
    ComponentEditorItem* ancestor = parent_ ? parent_->parentItem() : nullptr;
    for (int level = 0; level < 3 && ancestor; ++level)
    {
        emit contentChanged(ancestor);
        ancestor = ancestor->parentItem();
    }
    ComponentEditorItem::onEditorChanged();
}
