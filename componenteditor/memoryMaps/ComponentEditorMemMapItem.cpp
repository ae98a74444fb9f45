/*
 * Serves the row of a memory map by handing its page, visualizer and drawing on to child 0, a
 * remap item that has the map itself as its content. The rows after child 0 come from the map's
 * remap list, each shifted by one place. Signals about added and removed remaps carry the map they
 * concern, and the row acts only on those for its own map. Validity is judged for the whole map at
 * once through the validator, not gathered from the children.
 */
#include "ComponentEditorMemMapItem.h"

#include "MemoryMapsVisualizer.h"
#include "MemoryRemapItem.h"

#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/MemoryRemap.h>

ComponentEditorMemMapItem::ComponentEditorMemMapItem(QSharedPointer<MemoryMap> memoryMap,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<MemoryMapValidator> memoryMapValidator, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    memoryMap_(memoryMap),
    expressionParser_(expressionParser),
    memoryMapValidator_(memoryMapValidator),
    validity_(model)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;

    // The map is passed twice, as the content to show and as the map that the content belongs to;
    // for the remaps below, the first of the two is the remap.
    QSharedPointer<MemoryRemapItem> defaultContent(new MemoryRemapItem(memoryMap_, memoryMap_, model, libHandler,
        component, referenceCounter_, parameterFinder_, expressionFormatter_, expressionParser_,
        memoryMapValidator_, this));
    defaultContent->setLocked(locked_);
    // A change of the address unit bits in the map's own content is passed to every child, remaps
    // included, because the slot walks the whole child list.
    connect(defaultContent.data(), &MemoryRemapItem::addressUnitBitsChanged, this,
        &ComponentEditorMemMapItem::changeAdressUnitBitsOnAddressBlocks, Qt::UniqueConnection);
    childItems_.append(defaultContent);

    for (const QSharedPointer<MemoryRemap>& remap : *memoryMap_->getMemoryRemaps())
    {
        QSharedPointer<MemoryRemapItem> remapItem(new MemoryRemapItem(remap, memoryMap_, model, libHandler,
            component, referenceCounter_, parameterFinder_, expressionFormatter_, expressionParser_,
            memoryMapValidator_, this));
        remapItem->setLocked(locked_);
        // Every remap draws in a visualizer of its own. The default content has none yet at this
        // point: it gets one through setVisualizer().
        remapItem->setVisualizer(new MemoryMapsVisualizer());
        childItems_.append(remapItem);
    }
}

void ComponentEditorMemMapItem::createChildItem(int index)
{
    // Row 0 has no entry in the remap list and is made only by the constructor, so index 0 becomes
    // -1 and is turned away. With two remaps, indexes 1 and 2 are accepted and 3 is not.
    const int remapIndex = index - 1;
    if (remapIndex < 0 || remapIndex >= memoryMap_->getMemoryRemaps()->size())
    {
        return;
    }
    QSharedPointer<MemoryRemapItem> remapItem(new MemoryRemapItem(memoryMap_->getMemoryRemaps()->at(remapIndex),
        memoryMap_, model_, libHandler_, component_, referenceCounter_, parameterFinder_, expressionFormatter_,
        expressionParser_, memoryMapValidator_, this));
    remapItem->setLocked(locked_);
    remapItem->setVisualizer(new MemoryMapsVisualizer());
    // The clamp keeps the position inside the child list: index 4 with three children present
    // inserts at 3.
    childItems_.insert(qMin(index, childItems_.size()), remapItem);
}

QString ComponentEditorMemMapItem::getTooltip() const
{
    return tr("Contains the details of a single memory map that can be referenced by containing component's slave "
              "interfaces");
}

QString ComponentEditorMemMapItem::text() const
{
    return memoryMap_->name();
}

bool ComponentEditorMemMapItem::isValid() const
{
    return validity_.value([this] { return memoryMapValidator_->validate(memoryMap_); });
}

ItemEditor* ComponentEditorMemMapItem::editor()
{
    return childItems_.isEmpty() ? nullptr : childItems_.first()->editor();
}

ItemVisualizer* ComponentEditorMemMapItem::visualizer()
{
    return childItems_.isEmpty() ? nullptr : childItems_.first()->visualizer();
}

QGraphicsItem* ComponentEditorMemMapItem::getGraphicsItem()
{
    return childItems_.isEmpty() ? nullptr : childItems_.first()->getGraphicsItem();
}

void ComponentEditorMemMapItem::updateGraphics()
{
    if (!childItems_.isEmpty())
    {
        childItems_.first()->updateGraphics();
    }
}

// The remaps' drawings go too: their arrays give back what they took of the tab's budget.
void ComponentEditorMemMapItem::removeGraphicsItem()
{
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem->removeGraphicsItem();
    }
}

void ComponentEditorMemMapItem::refreshEditor()
{
}

void ComponentEditorMemMapItem::setVisualizer(MemoryMapsVisualizer* visualizer)
{
    if (!childItems_.isEmpty())
    {
        // The static cast holds because only MemoryRemapItem objects are put into childItems_; a
        // child of another type would break it here and in changeAdressUnitBitsOnAddressBlocks().
        // The remaps keep the visualizers they were created with.
        childItems_.first().staticCast<MemoryRemapItem>()->setVisualizer(visualizer);
    }
}

void ComponentEditorMemMapItem::changeAdressUnitBitsOnAddressBlocks()
{
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        childItem.staticCast<MemoryRemapItem>()->changeAdressUnitBitsOnAddressBlocks();
    }
}

void ComponentEditorMemMapItem::onMemoryRemapAdded(int memoryRemapIndex, QSharedPointer<MemoryMap> parentMemoryMap)
{
    // Every map row receives this signal, so the pointer comparison picks the one concerned. Remap
    // 0 then belongs to row 1, after the default content.
    if (parentMemoryMap == memoryMap_)
    {
        onAddChild(memoryRemapIndex + 1);
    }
}

void ComponentEditorMemMapItem::onMemoryRemapRemoved(int memoryRemapIndex,
    QSharedPointer<MemoryMap> parentMemoryMap)
{
    if (parentMemoryMap == memoryMap_)
    {
        onRemoveChild(memoryRemapIndex + 1);
    }
}
