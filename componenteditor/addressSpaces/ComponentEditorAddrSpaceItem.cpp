/*
 * Represents one address space in the editor tree and keeps its child rows in step with the
 * address blocks of the local memory map. An added block travels from the page through
 * onAddChild(), which stores it and emits createChild, to createChildItem(), which builds the row.
 * For a removed block, onRemoveChild() compares the rows with the list. The item has two panes,
 * one for the space itself and one for its local memory map. Changed unit bits are evaluated here
 * and handed down to the block rows.
 */
#include "ComponentEditorAddrSpaceItem.h"

#include "AddressSpaceEditor.h"
#include "AddressSpaceVisualizer.h"

#include <common/WaitCursor.h>
#include <componenteditor/memoryMaps/ComponentEditorAddrBlockItem.h>
#include <componenteditor/memoryMaps/ListChildMapping.h>
#include <componenteditor/memoryMaps/LocalMemoryMapGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapsVisualizer.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/AddressSpaceValidator.h>
#include <docmodel/component/MemoryMapBaseValidator.h>
#include <docmodel/component/MemoryValues.h>

namespace
{
// Memory blocks of other kinds get no row.
bool isShown(const QSharedPointer<MemoryBlockBase>& block)
{
    return !block.dynamicCast<AddressBlock>().isNull();
}

// Used by onRemoveChild() when the space has no local memory map, so that the rows are compared
// with an empty list.
const QList<QSharedPointer<MemoryBlockBase>> NO_BLOCKS;
}

ComponentEditorAddrSpaceItem::ComponentEditorAddrSpaceItem(QSharedPointer<AddressSpace> addrSpace,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<AddressSpaceValidator> addressSpaceValidator, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    addrSpace_(addrSpace),
    localMemMapVisualizer_(new MemoryMapsVisualizer()),
    visualizer_(new AddressSpaceVisualizer(addrSpace, expressionParser)),
    expressionParser_(expressionParser),
    addressSpaceValidator_(addressSpaceValidator)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;

    // A space without a local memory map starts with no rows and no map drawing; createChildItem()
    // makes the drawing when a block is added later.
    if (!addrSpace_->hasLocalMemoryMap())
    {
        return;
    }
    // The blocks, registers and fields join the drawing in one batch, laid out once at the end.
    MemoryVisualizationItem::LayoutBatch batch;
    createLocalMapGraphics();
    const int bits = evaluatedAddressUnitBits();
    for (const QSharedPointer<MemoryBlockBase>& block : *addrSpace_->getLocalMemoryMap()->getMemoryBlocks())
    {
        if (auto addressBlock = block.dynamicCast<AddressBlock>())
        {
            QSharedPointer<ComponentEditorItem> blockItem = createBlockItem(addressBlock);
            // The cast holds because createBlockItem() builds no other type; rowElements() and
            // changeAdressUnitBitsOnAddressBlocks() rely on this too.
            auto* newBlockItem = static_cast<ComponentEditorAddrBlockItem*>(blockItem.data());
            newBlockItem->setAddressUnitBits(bits);
            childItems_.append(blockItem);
            newBlockItem->setVisualizer(localMemMapVisualizer_);
        }
    }
}

ComponentEditorAddrSpaceItem::~ComponentEditorAddrSpaceItem()
{
    // The rows go first: their drawings live in the scene of the local memory map's pane.
    childItems_.clear();
    graphItem_ = nullptr;
    // Both panes were made without a parent widget, so this item has to delete them.
    delete localMemMapVisualizer_;
    delete visualizer_;
}

void ComponentEditorAddrSpaceItem::createLocalMapGraphics()
{
    graphItem_ = new LocalMemoryMapGraphItem(addrSpace_, addrSpace_->getLocalMemoryMap(), expressionParser_);
    localMemMapVisualizer_->addMemoryMapItem(graphItem_);
    graphItem_->refresh();
}

QSharedPointer<ComponentEditorItem> ComponentEditorAddrSpaceItem::createBlockItem(QSharedPointer<AddressBlock> block)
{
    return QSharedPointer<ComponentEditorItem>(new ComponentEditorAddrBlockItem(block, model_, libHandler_,
        component_, referenceCounter_, parameterFinder_, expressionFormatter_, expressionParser_,
        addressSpaceValidator_->getLocalMemoryMapValidator()->getAddressBlockValidator(), this));
}

QList<MemoryBlockBase*> ComponentEditorAddrSpaceItem::rowElements() const
{
    QList<MemoryBlockBase*> elements;
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        elements.append(childItem.staticCast<ComponentEditorAddrBlockItem>()->addressBlock().data());
    }
    return elements;
}

int ComponentEditorAddrSpaceItem::evaluatedAddressUnitBits() const
{
    // A result that is not a whole number gives 0: "8" becomes 8, while "8.5" or plain text fails
    // in toInt().
    bool isNumber = false;
    const int bits = expressionParser_->parseExpression(
        MemoryValues::addressUnitBitsOf(addrSpace_->getAddressUnitBits())).toInt(&isNumber);
    return isNumber ? bits : 0;
}

void ComponentEditorAddrSpaceItem::createChildItem(int index)
{
    // Taken and cleared at once, so that a later call without onAddChild() does not add this block
    // again.
    QSharedPointer<AddressBlock> block = addedBlock_;
    addedBlock_.clear();
    if (!addrSpace_->hasLocalMemoryMap())
    {
        return;
    }
    if (!block)
    {
        block = ListChildMapping::firstEntryWithoutRow(*addrSpace_->getLocalMemoryMap()->getMemoryBlocks(),
            rowElements(), isShown)
                    .dynamicCast<AddressBlock>();
    }
    // An index equal to the number of rows appends: with 3 rows, 0 to 3 are accepted. A null block
    // means that none was left to add.
    if (!block || index < 0 || index > childItems_.size())
    {
        return;
    }
    if (!graphItem_)
    {
        createLocalMapGraphics();
    }
    QSharedPointer<ComponentEditorItem> blockItem = createBlockItem(block);
    auto* newBlockItem = static_cast<ComponentEditorAddrBlockItem*>(blockItem.data());
    blockItem->setLocked(locked_);
    newBlockItem->setAddressUnitBits(evaluatedAddressUnitBits());
    childItems_.insert(index, blockItem);
    newBlockItem->setVisualizer(localMemMapVisualizer_);
}

void ComponentEditorAddrSpaceItem::onAddChild(int index)
{
    if (!addrSpace_->hasLocalMemoryMap())
    {
        return;
    }
    const QList<QSharedPointer<MemoryBlockBase>>& blocks = *addrSpace_->getLocalMemoryMap()->getMemoryBlocks();
    // The page reports a place in the block list, where blocks of other kinds count too, while
    // createChildItem() needs a place among the rows. With an address block, a block of another
    // kind and an address block in the list, index 2 belongs at row 1. A negative result means the
    // entry gets no row.
    const int row = ListChildMapping::rowForEntry(blocks, index, isShown);
    if (row < 0)
    {
        return;
    }
    // Kept for the duration of the signal, as createChild carries a row but not the block. The
    // clear below covers the case where no receiver took it.
    addedBlock_ = blocks.at(index).dynamicCast<AddressBlock>();
    emit createChild(this, row);
    addedBlock_.clear();
}

void ComponentEditorAddrSpaceItem::onRemoveChild(int)
{
    const QList<QSharedPointer<MemoryBlockBase>>& blocks =
        addrSpace_->hasLocalMemoryMap() ? *addrSpace_->getLocalMemoryMap()->getMemoryBlocks() : NO_BLOCKS;
    // The index from the page is ignored: the row is the one whose block is no longer in the list.
    // If a block of another kind was removed, no row has lost its block and nothing is emitted.
    const int row = ListChildMapping::rowOfMissingElement(blocks, rowElements());
    if (row >= 0)
    {
        emit removeChild(this, row);
    }
}

QString ComponentEditorAddrSpaceItem::getTooltip() const
{
    return tr("Address space defines a logical address space seen by a master bus interface");
}

QString ComponentEditorAddrSpaceItem::text() const
{
    return addrSpace_->name();
}

bool ComponentEditorAddrSpaceItem::isValid() const
{
    return addressSpaceValidator_->validate(addrSpace_);
}

ItemEditor* ComponentEditorAddrSpaceItem::editor()
{
    if (!editor_)
    {
        auto* page = new AddressSpaceEditor(component_, libHandler_, addrSpace_, parameterFinder_,
            expressionFormatter_, expressionParser_, addressSpaceValidator_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &ItemEditor::graphicsChanged, this, &ComponentEditorAddrSpaceItem::onGraphicsChanged, unique);
        connect(page, &ItemEditor::childAdded, this, &ComponentEditorAddrSpaceItem::onAddChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorAddrSpaceItem::onRemoveChild, unique);
        connect(page, &ItemEditor::errorMessage, this, &ComponentEditorAddrSpaceItem::errorMessage);
        // Unit bits travel both ways: a change in the page reaches the block rows through
        // changeAdressUnitBitsOnAddressBlocks(), which then sends the text back to the page
        // through assignNewAddressUnitBits.
        connect(this, &ComponentEditorAddrSpaceItem::assignNewAddressUnitBits, page,
            &AddressSpaceEditor::assignNewAddressUnitBits, unique);
        connect(page, &AddressSpaceEditor::newAddressUnitBitsForAddressSpaceChildItems, this,
            &ComponentEditorAddrSpaceItem::changeAdressUnitBitsOnAddressBlocks, unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

ItemVisualizer* ComponentEditorAddrSpaceItem::visualizer()
{
    return visualizer_;
}

QGraphicsItem* ComponentEditorAddrSpaceItem::getGraphicsItem()
{
    return graphItem_;
}

void ComponentEditorAddrSpaceItem::updateGraphics()
{
    if (graphItem_)
    {
        graphItem_->refresh();
    }
}

void ComponentEditorAddrSpaceItem::removeGraphicsItem()
{
    if (!graphItem_)
    {
        return;
    }
    // The rows give up their drawings before the drawing of the map is taken out of the pane and
    // deleted.
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem->removeGraphicsItem();
    }
    localMemMapVisualizer_->removeMemoryMapItem(graphItem_);
    delete graphItem_;
    // Null makes a second call return early and updateGraphics() do nothing, and lets
    // createChildItem() build a new drawing.
    graphItem_ = nullptr;
}

void ComponentEditorAddrSpaceItem::onGraphicsChanged()
{
    // The local memory map's drawing is refreshed by the block rows below.
    WaitCursor wait;
    visualizer_->refresh();
}

void ComponentEditorAddrSpaceItem::changeAdressUnitBitsOnAddressBlocks()
{
    const int bits = evaluatedAddressUnitBits();
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem.staticCast<ComponentEditorAddrBlockItem>()->setAddressUnitBits(bits);
    }
    if (editor_)
    {
        // The page gets the unit bits as stored, while the rows above got the evaluated number.
        emit assignNewAddressUnitBits(addrSpace_->getAddressUnitBits());
    }
    if (graphItem_)
    {
        // Comes last, so the drawing is refreshed after the rows have received the new unit bits.
        graphItem_->recursiveRefresh();
    }
}
