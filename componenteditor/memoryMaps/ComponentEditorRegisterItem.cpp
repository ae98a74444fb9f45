/*
 * Keeps the row of a register in step with two things that change on their own: its list of
 * fields, mirrored by child rows, and its evaluated dimension, mirrored by drawings inside the
 * block's drawing. Field rows are matched to the list by the identity of the field, because list
 * positions and rows can differ. Drawings are added or dropped whenever the graphics are updated,
 * within a budget shared through the root of the tree. Edits are announced to the rows above and
 * beside this one, whose validity can depend on the register.
 */
#include "ComponentEditorRegisterItem.h"

#include "ArrayDrawingBudget.h"
#include "ComponentEditorAddrBlockItem.h"
#include "ComponentEditorFieldItem.h"
#include "ListChildMapping.h"
#include "MemoryMapsVisualizer.h"
#include "RegisterGraphItem.h"
#include "SingleRegisterEditor.h"

#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterValidator.h>

#include <QApplication>

namespace
{
// Null entries of the field list get no row. In the list A, null, B the field B is entry 2 but row
// 1, which is why indexes from the page are converted before use.
bool isShown(const QSharedPointer<Field>& field)
{
    return !field.isNull();
}
}

ComponentEditorRegisterItem::ComponentEditorRegisterItem(QSharedPointer<Register> reg,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<RegisterValidator> registerValidator, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    register_(reg),
    expressionParser_(expressionParser),
    registerValidator_(registerValidator),
    validity_(model)
{
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    referenceCounter_ = referenceCounter;
    for (const QSharedPointer<Field>& field : *register_->getFields())
    {
        if (isShown(field))
        {
            childItems_.append(createFieldItem(field));
        }
    }
}

QSharedPointer<ComponentEditorItem> ComponentEditorRegisterItem::createFieldItem(QSharedPointer<Field> field)
{
    QSharedPointer<ComponentEditorFieldItem> fieldItem(new ComponentEditorFieldItem(register_, field, model_,
        libHandler_, component_, parameterFinder_, referenceCounter_, expressionParser_,
        registerValidator_->getFieldValidator(), this));
    // A field is drawn inside the register's first drawing, so a change to it runs the register's
    // own update, which goes on to the block.
    connect(fieldItem.data(), &ComponentEditorFieldItem::graphicsChanged, this,
        &ComponentEditorRegisterItem::onGraphicsChanged, Qt::UniqueConnection);
    return fieldItem;
}

QList<Field*> ComponentEditorRegisterItem::rowElements() const
{
    QList<Field*> elements;
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        // The raw pointers serve only to compare identity with the list entries. The cast relies
        // on all children coming from createFieldItem().
        elements.append(childItem.staticCast<ComponentEditorFieldItem>()->field().data());
    }
    return elements;
}

void ComponentEditorRegisterItem::createChildItem(int index)
{
    // The field left by onAddChild() is taken and cleared at once, so that a later call for
    // another row cannot use it again.
    QSharedPointer<Field> field = addedField_;
    addedField_.clear();
    if (!field)
    {
        field = ListChildMapping::firstEntryWithoutRow(*register_->getFields(), rowElements(), isShown);
    }
    // An index equal to the number of rows is allowed and appends.
    if (!field || index < 0 || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> fieldItem = createFieldItem(field);
    fieldItem->setLocked(locked_);
    // Before the register has a visualizer the row goes without; setVisualizer() then hands it to
    // all the field rows.
    if (visualizer_)
    {
        fieldItem.staticCast<ComponentEditorFieldItem>()->setVisualizer(visualizer_);
    }
    childItems_.insert(index, fieldItem);
}

void ComponentEditorRegisterItem::onAddChild(int index)
{
    const QList<QSharedPointer<Field>>& fields = *register_->getFields();
    const int row = ListChildMapping::rowForEntry(fields, index, isShown);
    if (row < 0)
    {
        return;
    }
    // The signal carries only a row, so the field itself is left here for createChildItem() to
    // pick up while the signal is handled. Clearing it afterwards covers the case where nothing
    // took it.
    addedField_ = fields.at(index);
    emit createChild(this, row);
    addedField_.clear();
}

void ComponentEditorRegisterItem::onRemoveChild(int)
{
    // The index is of no use: the entry has already left the list. The row is found as the one
    // whose field the list no longer holds; when a null entry was removed there is none, and
    // nothing is emitted.
    const int row = ListChildMapping::rowOfMissingElement(*register_->getFields(), rowElements());
    if (row >= 0)
    {
        emit removeChild(this, row);
    }
}

QString ComponentEditorRegisterItem::getTooltip() const
{
    return tr("Contains details of a single register within an address block.");
}

QString ComponentEditorRegisterItem::text() const
{
    return register_->name();
}

bool ComponentEditorRegisterItem::isValid() const
{
    // Placement is asked of the block only after the validator has accepted the register. Without
    // a block as parent, the validator alone decides.
    return validity_.value([this] {
        auto* block = dynamic_cast<ComponentEditorAddrBlockItem*>(parent_);
        return registerValidator_->validate(register_) && (!block || block->isPlacedWell(register_.data()));
    });
}

ItemEditor* ComponentEditorRegisterItem::editor()
{
    if (!editor_)
    {
        auto* page = new SingleRegisterEditor(register_, component_, libHandler_, parameterFinder_,
            expressionFormatter_, expressionParser_, registerValidator_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &ItemEditor::graphicsChanged, this, &ComponentEditorRegisterItem::onGraphicsChanged, unique);
        connect(page, &ItemEditor::childAdded, this, &ComponentEditorRegisterItem::onAddChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorRegisterItem::onRemoveChild, unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

ItemVisualizer* ComponentEditorRegisterItem::visualizer()
{
    return visualizer_;
}

QGraphicsItem* ComponentEditorRegisterItem::getGraphicsItem()
{
    return graphItems_.isEmpty() ? nullptr : graphItems_.first();
}

void ComponentEditorRegisterItem::updateGraphics()
{
    // The number of drawings is settled first, so the refresh below also reaches those just added
    // and none that were dropped.
    matchGraphicsToDimension();
    for (RegisterGraphItem* item : graphItems_)
    {
        item->refresh();
    }
}

void ComponentEditorRegisterItem::removeGraphicsItem()
{
    // The fields are drawn inside the first element: they go before it does.
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem->removeGraphicsItem();
    }
    // The share is given back while graphItems_ is still full, because expandedElements() counts
    // that list: eight drawings return 8, a single one returns 0.
    if (ArrayDrawingBudget* budget = drawingBudget())
    {
        budget->change(-expandedElements());
    }
    // The loop runs over a copy, since each step takes a drawing out of graphItems_. It is taken
    // out before it is deleted, so the member list never holds a dead pointer.
    const QList<RegisterGraphItem*> items = graphItems_;
    for (RegisterGraphItem* item : items)
    {
        graphItems_.removeOne(item);
        dropGraphItem(item);
    }
}

MemoryVisualizationItem* ComponentEditorRegisterItem::blockDrawing() const
{
    // Looked up anew at each use instead of being stored, so no pointer to a removed block drawing
    // is kept. Null means the block is not drawn.
    return parent_ ? dynamic_cast<MemoryVisualizationItem*>(parent_->getGraphicsItem()) : nullptr;
}

ArrayDrawingBudget* ComponentEditorRegisterItem::drawingBudget() const
{
    // Climbs to the topmost ancestor; only if that is the root item is there a budget to share.
    ComponentEditorItem* top = parent_;
    while (top && top->parentItem())
    {
        top = top->parentItem();
    }
    auto* root = dynamic_cast<ComponentEditorRootItem*>(top);
    return root ? &root->arrayDrawingBudget() : nullptr;
}

qint64 ComponentEditorRegisterItem::expandedElements() const
{
    // A single drawing costs nothing, whether it stands for one element or for thousands; an array
    // of five drawings counts as 5.
    return graphItems_.size() > 1 ? graphItems_.size() : 0;
}

void ComponentEditorRegisterItem::dropGraphItem(RegisterGraphItem* item)
{
    // The block lets go of the drawing while it is still alive; deleting it first would leave the
    // block with a dangling child.
    if (MemoryVisualizationItem* block = blockDrawing())
    {
        block->removeChild(item);
    }
    item->setParent(nullptr);
    disconnect(item, &MemoryVisualizationItem::selectEditor, this, &ComponentEditorRegisterItem::onSelectRequest);
    delete item;
}

void ComponentEditorRegisterItem::setVisualizer(MemoryMapsVisualizer* visualizer)
{
    visualizer_ = visualizer;
    if (visualizer_)
    {
        connect(visualizer_, &ItemVisualizer::displayed, this, &ComponentEditorRegisterItem::updateGraphics,
            Qt::UniqueConnection);
    }
    // The register's drawings come before the field rows get the visualizer, because the fields
    // are drawn inside the first of them.
    matchGraphicsToDimension();
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem.staticCast<ComponentEditorFieldItem>()->setVisualizer(visualizer);
    }
}

qint64 ComponentEditorRegisterItem::elementCount() const
{
    bool isNumber = false;
    // Text that is not a whole number, a value too large for 64 bits, zero and negative numbers
    // all count as one element, so an unset dimension still gives one drawing.
    const qint64 dimension = expressionParser_->parseExpression(register_->getDimension()).toLongLong(&isNumber);
    return isNumber && dimension > 1 ? dimension : 1;
}

void ComponentEditorRegisterItem::matchGraphicsToDimension()
{
    MemoryVisualizationItem* block = blockDrawing();
    if (!block)
    {
        return;
    }
    ArrayDrawingBudget* budget = drawingBudget();
    const qint64 expandedBefore = expandedElements();
    // The register's present share is passed along so that its own drawings do not count against
    // it when it is matched again. Outside a tree the full limit applies.
    const qint64 left = budget ? budget->leftFor(expandedBefore) : ArrayDrawingBudget::ELEMENTS;
    const qint64 elements = elementCount();
    // With 100 left, 40 elements give 40 drawings that stand for one each, while 5000 give one
    // drawing that stands for 5000. A single element with nothing left is also "drawn as one",
    // with the same result as usual.
    const bool drawnAsOne = elements > left;
    const int count = drawnAsOne ? 1 : int(elements);
    const quint64 firstStandsFor = drawnAsOne ? quint64(elements) : 1;
    if (!graphItems_.isEmpty())
    {
        // A first drawing that already exists may have to change between standing for itself and
        // standing for the whole array.
        graphItems_.first()->setElementCount(firstStandsFor);
    }
    // The new elements join the block's drawing in one batch, laid out once at the end.
    MemoryVisualizationItem::LayoutBatch batch;
    while (graphItems_.size() < count)
    {
        auto* item = new RegisterGraphItem(register_, expressionParser_, block);
        // The size before the append is the new drawing's position, which keeps element i at
        // position i.
        item->setDimensionIndex(graphItems_.size());
        item->setElementCount(graphItems_.isEmpty() ? firstStandsFor : 1);
        item->updateDisplay();
        block->addChild(item);
        graphItems_.append(item);
        connect(item, &MemoryVisualizationItem::selectEditor, this, &ComponentEditorRegisterItem::onSelectRequest,
            Qt::UniqueConnection);
    }
    // Surplus drawings go from the end, so the first one, which holds the fields, survives: going
    // from five to two drops positions 4, 3 and 2.
    for (int position = graphItems_.size() - 1; position >= count; --position)
    {
        dropGraphItem(graphItems_.takeAt(position));
    }
    if (budget)
    {
        // Only the difference is booked. Going from eight drawings to three books -5, and from one
        // to four books 4, since a single drawing was never counted.
        budget->change(expandedElements() - expandedBefore);
    }
}

void ComponentEditorRegisterItem::onEditorChanged()
{
    // The walk starts above the block and covers at most two rows, since the validation of a
    // memory map reaches down to its registers.
    ComponentEditorItem* ancestor = parent_ ? parent_->parentItem() : nullptr;
    for (int level = 0; level < 2 && ancestor; ++level)
    {
        emit contentChanged(ancestor);
        ancestor = ancestor->parentItem();
    }
    ComponentEditorItem::onEditorChanged();
    // A register moved or resized may clear or overlap the others of its block.
    for (int row = 0; parent_ && row < parent_->childCount(); ++row)
    {
        const QSharedPointer<ComponentEditorItem> sibling = parent_->child(row);
        if (sibling.data() != this)
        {
            emit contentChanged(sibling.data());
        }
    }
}

void ComponentEditorRegisterItem::onGraphicsChanged()
{
    // Override cursors are stacked, so this call needs its matching restore at the end; a return
    // added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ComponentEditorItem::onGraphicsChanged();
    if (parent_)
    {
        // The update works outwards, from the register to its block and then to the row above, as
        // each is drawn inside the next.
        parent_->updateGraphics();
        if (ComponentEditorItem* grandparent = parent_->parentItem())
        {
            grandparent->updateGraphics();
        }
    }
    QApplication::restoreOverrideCursor();
}
