/*
 * Keeps the tree row of an address block in step with the block's register list, its page and its
 * drawing. Child rows stand for registers only, so a list index and a row number can differ, and
 * the slots for added and removed registers translate between them before they signal the tree.
 * The page is built on first request; the drawing is built when a visualizer arrives and the
 * parent row already has a drawing. The address unit bits are held here and passed on to the
 * validator, the drawing and the page.
 */
#include "ComponentEditorAddrBlockItem.h"

#include "AddressBlockGraphItem.h"
#include "ComponentEditorRegisterItem.h"
#include "ListChildMapping.h"
#include "MemoryMapsVisualizer.h"
#include "SingleAddressBlockEditor.h"

#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/Register.h>

#include <QApplication>

namespace
{
// Register files and other register data get no row.
bool isShown(const QSharedPointer<RegisterBase>& entry)
{
    return !entry.dynamicCast<Register>().isNull();
}
}

ComponentEditorAddrBlockItem::ComponentEditorAddrBlockItem(QSharedPointer<AddressBlock> addrBlock,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<AddressBlockValidator> addressBlockValidator, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    addressBlock_(addrBlock),
    expressionParser_(expressionParser),
    addressBlockValidator_(addressBlockValidator),
    validity_(model),
    placement_(model)
{
    // createRegisterItem reads these three members, so they have to be set before the first child
    // is made.
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    for (const QSharedPointer<RegisterBase>& entry : *addressBlock_->getRegisterData())
    {
        if (auto reg = entry.dynamicCast<Register>())
        {
            childItems_.append(createRegisterItem(reg));
        }
    }
}

QSharedPointer<ComponentEditorItem> ComponentEditorAddrBlockItem::createRegisterItem(QSharedPointer<Register> reg)
{
    // Both the constructor and createChildItem build rows here, so a register added later gets the
    // same helpers and the same validator as those present from the start.
    return QSharedPointer<ComponentEditorItem>(new ComponentEditorRegisterItem(reg, model_, libHandler_, component_,
        parameterFinder_, expressionFormatter_, referenceCounter_, expressionParser_,
        addressBlockValidator_->getRegisterValidator(), this));
}

QList<RegisterBase*> ComponentEditorAddrBlockItem::rowElements() const
{
    // Follows the order of the rows, so a position in the result is a row number. The static cast
    // relies on the children being made by createRegisterItem.
    QList<RegisterBase*> elements;
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        elements.append(childItem.staticCast<ComponentEditorRegisterItem>()->getRegister().data());
    }
    return elements;
}

void ComponentEditorAddrBlockItem::createChildItem(int index)
{
    QSharedPointer<Register> reg = addedRegister_;
    // Taken over and cleared at once, so a later call cannot pick up the same register again.
    addedRegister_.clear();
    if (!reg)
    {
        reg = ListChildMapping::firstEntryWithoutRow(*addressBlock_->getRegisterData(), rowElements(), isShown)
                  .dynamicCast<Register>();
    }
    // An index equal to the number of rows appends. Outside that range, or when no register lacks
    // a row, the tree stays as it is.
    if (!reg || index < 0 || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> registerItem = createRegisterItem(reg);
    auto* newRegisterItem = static_cast<ComponentEditorRegisterItem*>(registerItem.data());
    registerItem->setLocked(locked_);
    if (visualizer_)
    {
        newRegisterItem->setVisualizer(visualizer_);
    }
    // A register needs a field: one without a name, to be filled in on its page.
    if (reg->getFields()->isEmpty())
    {
        reg->getFields()->append(QSharedPointer<Field>(new Field()));
        // The register item was built while the field list was still empty, so the new field needs
        // its row made here.
        newRegisterItem->createChildItem(0);
    }
    onGraphicsChanged();
    childItems_.insert(index, registerItem);
}

void ComponentEditorAddrBlockItem::onAddChild(int index)
{
    const QList<QSharedPointer<RegisterBase>>& registerData = *addressBlock_->getRegisterData();
    // The index counts all entries of the list, the row only those shown. With a register, a
    // register file and another register in the list, index 2 belongs in row 1.
    const int row = ListChildMapping::rowForEntry(registerData, index, isShown);
    if (row < 0)
    {
        return;
    }
    // createChildItem finds the register here while the signal is being delivered, so the
    // connection has to be direct. After a queued delivery the member would already be empty, and
    // with two registers lacking rows the first in the list would be taken, whichever was added.
    addedRegister_ = registerData.at(index).dynamicCast<Register>();
    emit createChild(this, row);
    addedRegister_.clear();
}

void ComponentEditorAddrBlockItem::onRemoveChild(int)
{
    // The index passed in is not used: the row is found as the one whose register is gone from the
    // list. The register must therefore have left the list before this slot runs.
    const int row = ListChildMapping::rowOfMissingElement(*addressBlock_->getRegisterData(), rowElements());
    if (row >= 0)
    {
        emit removeChild(this, row);
    }
}

QString ComponentEditorAddrBlockItem::getTooltip() const
{
    return tr("Contains details of a single address block within a memory map.");
}

QString ComponentEditorAddrBlockItem::text() const
{
    return addressBlock_->name();
}

bool ComponentEditorAddrBlockItem::isValid() const
{
    return validity_.value(
        [this] { return addressBlockValidator_->validate(addressBlock_, QString::number(addressUnitBits_)); });
}

bool ComponentEditorAddrBlockItem::isPlacedWell(const Register* reg) const
{
    // The cache serves only to decide when to gather again; the true it stores is ignored and the
    // answer comes from the set. While the tree stays unchanged, a hundred registers asking cost
    // one validator run and a hundred lookups. The set holds plain pointers that are compared and
    // never followed.
    placement_.value([this] {
        misplaced_.clear();
        const QString bits = QString::number(addressUnitBits_);
        for (const QSharedPointer<Register>& placed : addressBlockValidator_->misplacedRegisters(addressBlock_, bits))
        {
            misplaced_.insert(placed.data());
        }
        return true;
    });
    return !misplaced_.contains(reg);
}

ItemEditor* ComponentEditorAddrBlockItem::editor()
{
    if (!editor_)
    {
        auto* page = new SingleAddressBlockEditor(addressBlock_, component_, libHandler_, parameterFinder_,
            expressionFormatter_, expressionParser_, addressBlockValidator_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &ItemEditor::graphicsChanged, this, &ComponentEditorAddrBlockItem::onGraphicsChanged, unique);
        connect(page, &ItemEditor::childAdded, this, &ComponentEditorAddrBlockItem::onAddChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorAddrBlockItem::onRemoveChild, unique);
        connect(page, &ItemEditor::errorMessage, this, &ComponentEditorItem::errorMessage, unique);
        connectItemEditorToReferenceCounter();
        // Has to be connected before the signal below, since the page's constructor is given no
        // unit.
        connect(this, &ComponentEditorAddrBlockItem::changeInAddressUnitBits, page,
            &SingleAddressBlockEditor::addressUnitBitsChanged, unique);
        // A new page starts from the current address unit bits.
        emit changeInAddressUnitBits(addressUnitBits_);
    }
    return editor_;
}

ItemVisualizer* ComponentEditorAddrBlockItem::visualizer()
{
    return visualizer_;
}

QGraphicsItem* ComponentEditorAddrBlockItem::getGraphicsItem()
{
    return graphItem_;
}

void ComponentEditorAddrBlockItem::updateGraphics()
{
    if (graphItem_)
    {
        graphItem_->refresh();
    }
}

void ComponentEditorAddrBlockItem::removeGraphicsItem()
{
    if (!graphItem_)
    {
        return;
    }
    // Deleting a QGraphicsItem also deletes the items inside it, so the rows below give up their
    // drawings while this one still exists. Otherwise they could keep pointers to deleted
    // drawings.
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem->removeGraphicsItem();
    }
    auto* mapDrawing = parent_ ? dynamic_cast<MemoryVisualizationItem*>(parent_->getGraphicsItem()) : nullptr;
    if (mapDrawing)
    {
        mapDrawing->removeChild(graphItem_);
    }
    graphItem_->setParent(nullptr);
    disconnect(graphItem_, &MemoryVisualizationItem::selectEditor, this, &ComponentEditorAddrBlockItem::onSelectRequest);
    delete graphItem_;
    // The null pointer lets a later setVisualizer draw the block again.
    graphItem_ = nullptr;
}

void ComponentEditorAddrBlockItem::setVisualizer(MemoryMapsVisualizer* visualizer)
{
    visualizer_ = visualizer;
    // The map's row needs its drawing first, as the block is drawn inside it. Without one only the
    // visualizer is remembered, and a block already drawn keeps its drawing.
    auto* mapDrawing = parent_ ? dynamic_cast<MemoryVisualizationItem*>(parent_->getGraphicsItem()) : nullptr;
    if (!mapDrawing || graphItem_)
    {
        return;
    }
    graphItem_ = new AddressBlockGraphItem(addressBlock_, expressionParser_, mapDrawing);
    // A negative count is raised to zero before the conversion, which would turn -1 into
    // 4294967295.
    graphItem_->setAddressUnitBits(static_cast<unsigned int>(qMax(0, addressUnitBits_)));
    mapDrawing->addChild(graphItem_);
    // Comes after graphItem_ is set, so that the register rows can find the block's drawing
    // through their parent.
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem.staticCast<ComponentEditorRegisterItem>()->setVisualizer(visualizer);
    }
    connect(graphItem_, &MemoryVisualizationItem::selectEditor, this, &ComponentEditorAddrBlockItem::onSelectRequest,
        Qt::UniqueConnection);
}

void ComponentEditorAddrBlockItem::setAddressUnitBits(int newAddressUnitBits)
{
    // The unit is the item's own, not the model's: the row must judge again.
    if (newAddressUnitBits != addressUnitBits_)
    {
        validity_.forget();
        placement_.forget();
        for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
        {
            childItem.staticCast<ComponentEditorRegisterItem>()->forgetValidity();
        }
    }
    // Stored before the refresh and the signal, so whoever asks the item in response reads the new
    // unit. The signal goes out even when the value is the same as before.
    addressUnitBits_ = newAddressUnitBits;
    if (graphItem_)
    {
        graphItem_->setAddressUnitBits(static_cast<unsigned int>(qMax(0, addressUnitBits_)));
        graphItem_->refresh();
    }
    emit changeInAddressUnitBits(addressUnitBits_);
}

void ComponentEditorAddrBlockItem::onEditorChanged()
{
    // Tells the row two levels up as well, if there is one; the base class does the rest.
    if (parent_ && parent_->parentItem())
    {
        emit contentChanged(parent_->parentItem());
    }
    ComponentEditorItem::onEditorChanged();
}

void ComponentEditorAddrBlockItem::onGraphicsChanged()
{
    // Qt stacks override cursors, so each one set needs its own restore. A return added between
    // the two calls would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ComponentEditorItem::onGraphicsChanged();
    if (parent_)
    {
        parent_->updateGraphics();
    }
    QApplication::restoreOverrideCursor();
}
