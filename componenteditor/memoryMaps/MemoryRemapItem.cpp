/*
 * Represents a memory remap, or a map's default content, in the component editor's tree, and ties
 * together its child items, editor page and drawing. The children stand for the address blocks in
 * memoryBlocks_, so list positions and child rows can differ and are translated when the page
 * reports a change. The page is built on the first call of editor(), the drawing when a visualizer
 * is first set. Address unit bits belong to the parent map and are pushed from here to the blocks,
 * the page and the drawing.
 */
#include "MemoryRemapItem.h"

#include "ComponentEditorAddrBlockItem.h"
#include "ListChildMapping.h"
#include "MemoryMapGraphItem.h"
#include "MemoryMapsVisualizer.h"
#include "SingleMemoryMapEditor.h"

#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/MemoryValues.h>

namespace
{
// Memory blocks of other kinds get no row.
bool isShown(const QSharedPointer<MemoryBlockBase>& block)
{
    return !block.dynamicCast<AddressBlock>().isNull();
}
}

MemoryRemapItem::MemoryRemapItem(QSharedPointer<MemoryMapBase> memoryRemap,
    QSharedPointer<MemoryMap> parentMemoryMap, ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<MemoryMapValidator> memoryMapValidator,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    memoryRemap_(memoryRemap),
    parentMemoryMap_(parentMemoryMap),
    memoryBlocks_(memoryRemap->getMemoryBlocks()),
    expressionParser_(expressionParser),
    memoryMapValidator_(memoryMapValidator),
    validity_(model)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    for (const QSharedPointer<MemoryBlockBase>& block : *memoryBlocks_)
    {
        if (auto addressBlock = block.dynamicCast<AddressBlock>())
        {
            childItems_.append(createBlockItem(addressBlock));
        }
    }
    changeAdressUnitBitsOnAddressBlocks();
}

MemoryRemapItem::~MemoryRemapItem()
{
    // A remap's item deletes the visualizer it was given, so nothing else may do so; the item of
    // the default content leaves it alone.
    if (!isDefaultContent())
    {
        // The drawing lives in the scene of the visualizer, which deletes it.
        graphItem_ = nullptr;
        delete visualizer_;
        visualizer_ = nullptr;
    }
}

QSharedPointer<ComponentEditorItem> MemoryRemapItem::createBlockItem(QSharedPointer<AddressBlock> block)
{
    return QSharedPointer<ComponentEditorItem>(new ComponentEditorAddrBlockItem(block, model_, libHandler_,
        component_, referenceCounter_, parameterFinder_, expressionFormatter_, expressionParser_,
        memoryMapValidator_->getAddressBlockValidator(), this));
}

QList<MemoryBlockBase*> MemoryRemapItem::rowElements() const
{
    QList<MemoryBlockBase*> elements;
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        // The static cast holds because the constructor and createChildItem() fill childItems_
        // just with items from createBlockItem(). The result is in child row order, so a position
        // in it is a row.
        elements.append(childItem.staticCast<ComponentEditorAddrBlockItem>()->addressBlock().data());
    }
    return elements;
}

bool MemoryRemapItem::isDefaultContent() const
{
    // Compares objects, not names: a remap casts to null and so differs from its parent map, while
    // the default content is the parent map itself.
    return memoryRemap_.dynamicCast<MemoryMap>() == parentMemoryMap_;
}

int MemoryRemapItem::evaluatedAddressUnitBits() const
{
    bool isNumber = false;
    // A result that can't be read as an integer gives 0, so the blocks get a defined number in
    // that case too.
    const int bits = expressionParser_->parseExpression(
        MemoryValues::addressUnitBitsOf(parentMemoryMap_->getAddressUnitBits())).toInt(&isNumber);
    return isNumber ? bits : 0;
}

void MemoryRemapItem::createChildItem(int index)
{
    // onAddChild() may have left the new block here. It is taken and cleared at once so that a
    // later call can't use it again; without one, the first address block that has no row is
    // looked up.
    QSharedPointer<AddressBlock> block = addedBlock_;
    addedBlock_.clear();
    if (!block)
    {
        block = ListChildMapping::firstEntryWithoutRow(*memoryBlocks_, rowElements(), isShown)
                    .dynamicCast<AddressBlock>();
    }
    // An index equal to the number of children is allowed and appends.
    if (!block || index < 0 || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> blockItem = createBlockItem(block);
    auto* newBlockItem = static_cast<ComponentEditorAddrBlockItem*>(blockItem.data());
    // The new item missed the earlier calls that set the lock, the address unit bits and the
    // visualizer on its siblings, so it catches up before it joins them.
    blockItem->setLocked(locked_);
    newBlockItem->setAddressUnitBits(evaluatedAddressUnitBits());
    if (visualizer_)
    {
        newBlockItem->setVisualizer(visualizer_);
    }
    childItems_.insert(index, blockItem);
}

void MemoryRemapItem::onAddChild(int index)
{
    // The page counts all memory blocks, the tree just the address blocks. If the block at list
    // index 1 is of another kind, the address block at index 2 belongs to row 1.
    const int row = ListChildMapping::rowForEntry(*memoryBlocks_, index, isShown);
    if (row < 0)
    {
        return;
    }
    // The block is handed over for the duration of the emit, so createChildItem() has to run
    // within it; a later call would find the member cleared and fall back to the search.
    addedBlock_ = memoryBlocks_->at(index).dynamicCast<AddressBlock>();
    emit createChild(this, row);
    addedBlock_.clear();
}

void MemoryRemapItem::onRemoveChild(int)
{
    // The page's index is ignored, since the block has already left the list and its kind can't be
    // checked there. The row is found instead as the child whose block is missing from the list; a
    // negative result means there is nothing to remove.
    const int row = ListChildMapping::rowOfMissingElement(*memoryBlocks_, rowElements());
    if (row >= 0)
    {
        emit removeChild(this, row);
    }
}

QString MemoryRemapItem::getTooltip() const
{
    if (memoryRemap_->name() == parentMemoryMap_->name())
    {
        return tr("The default memory map of ") + parentMemoryMap_->name() + QStringLiteral(".");
    }
    return tr("Contains the details of a memory remap.");
}

QString MemoryRemapItem::text() const
{
    return isDefaultContent() ? tr("Default") : memoryRemap_->name();
}

bool MemoryRemapItem::isValid() const
{
    // The check is passed as a callable, so validity_ decides when it has to run.
    return validity_.value([this] { return validateContent(); });
}

bool MemoryRemapItem::validateContent() const
{
    if (!memoryMapValidator_->validate(memoryRemap_,
            MemoryValues::addressUnitBitsOf(parentMemoryMap_->getAddressUnitBits())))
    {
        return false;
    }
    // The default content also answers for the map's address unit bits, a remap for its remap
    // state. An object that is neither kind counts as invalid.
    if (isDefaultContent())
    {
        return memoryMapValidator_->hasValidAddressUnitBits(parentMemoryMap_);
    }
    auto remap = memoryRemap_.dynamicCast<MemoryRemap>();
    return remap && !memoryMapValidator_->remapStateIsNotValid(remap);
}

ItemEditor* MemoryRemapItem::editor()
{
    if (!editor_)
    {
        auto* page = new SingleMemoryMapEditor(component_, memoryRemap_, parentMemoryMap_, libHandler_,
            parameterFinder_, expressionFormatter_, expressionParser_, memoryMapValidator_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &ItemEditor::graphicsChanged, this, &MemoryRemapItem::onGraphicsChanged, unique);
        connect(page, &ItemEditor::errorMessage, this, &ComponentEditorItem::errorMessage, unique);
        connect(page, &ItemEditor::childAdded, this, &MemoryRemapItem::onAddChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &MemoryRemapItem::onRemoveChild, unique);
        // Qt calls slots in the order of connection, so the blocks have the new bits before this
        // item's own addressUnitBitsChanged reaches its listeners.
        connect(page, &SingleMemoryMapEditor::addressUnitBitsChanged, this,
            &MemoryRemapItem::changeAdressUnitBitsOnAddressBlocks, unique);
        connect(page, &SingleMemoryMapEditor::addressUnitBitsChanged, this, &MemoryRemapItem::addressUnitBitsChanged,
            unique);
        connect(this, &MemoryRemapItem::assignNewAddressUnitBits, page,
            &SingleMemoryMapEditor::assignNewAddressUnitBits, unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

ItemVisualizer* MemoryRemapItem::visualizer()
{
    return visualizer_;
}

QGraphicsItem* MemoryRemapItem::getGraphicsItem()
{
    return graphItem_;
}

void MemoryRemapItem::updateGraphics()
{
    if (graphItem_)
    {
        graphItem_->refresh();
    }
}

void MemoryRemapItem::removeGraphicsItem()
{
    if (!graphItem_)
    {
        return;
    }
    // The children drop their drawings while this one still exists; deleting a QGraphicsItem also
    // deletes the items nested in it, which would leave them with stale pointers.
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem->removeGraphicsItem();
    }
    if (visualizer_)
    {
        // The visualizer lists the drawing too and must forget it before the delete below.
        visualizer_->removeMemoryMapItem(graphItem_);
    }
    disconnect(graphItem_, &MemoryVisualizationItem::selectEditor, this, &MemoryRemapItem::onSelectRequest);
    delete graphItem_;
    graphItem_ = nullptr;
}

void MemoryRemapItem::setVisualizer(MemoryMapsVisualizer* visualizer)
{
    visualizer_ = visualizer;
    // A drawing is made once. Later calls just store the pointer, until removeGraphicsItem() has
    // reset graphItem_.
    if (!visualizer_ || graphItem_)
    {
        return;
    }
    // The blocks, registers and fields join the drawing in one batch, laid out once at the end.
    MemoryVisualizationItem::LayoutBatch batch;
    graphItem_ = new MemoryMapGraphItem(parentMemoryMap_, memoryRemap_, expressionParser_);
    visualizer_->addMemoryMapItem(graphItem_);
    graphItem_->refresh();
    changeAdressUnitBitsOnAddressBlocks();
    // The blocks come last, when getGraphicsItem() already returns the new drawing and their
    // address unit bits are set.
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem.staticCast<ComponentEditorAddrBlockItem>()->setVisualizer(visualizer_);
    }
    connect(graphItem_, &MemoryVisualizationItem::selectEditor, this, &MemoryRemapItem::onSelectRequest,
        Qt::UniqueConnection);
}

void MemoryRemapItem::changeAdressUnitBitsOnAddressBlocks()
{
    const int bits = evaluatedAddressUnitBits();
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem.staticCast<ComponentEditorAddrBlockItem>()->setAddressUnitBits(bits);
    }
    // The page gets the map's expression, not the evaluated number the blocks received. A change
    // that starts on the page also comes back to it this way. During construction there is no page
    // or drawing yet, so just the blocks are updated.
    if (editor_)
    {
        emit assignNewAddressUnitBits(parentMemoryMap_->getAddressUnitBits());
    }
    if (graphItem_)
    {
        graphItem_->recursiveRefresh();
    }
}
