/*
 * Builds the memory map branch of the component tree: a chain of validators, one visualizer shared
 * by the maps' own contents, and one row per map in the order of the component's list. The summary
 * page is created on demand, and its signals keep the rows in step with the list. News of remaps
 * is passed on to every map row, which compares the map in the signal with its own. Row positions
 * and list positions are the same here, so indexes need no conversion.
 */
#include "ComponentEditorMemMapsItem.h"

#include "ComponentEditorMemMapItem.h"
#include "MemoryMapsEditor.h"
#include "MemoryMapsVisualizer.h"

#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/RegisterValidator.h>

ComponentEditorMemMapsItem::ComponentEditorMemMapsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
    QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    memoryMaps_(component->getMemoryMaps()),
    visualizer_(new MemoryMapsVisualizer()),
    expressionParser_(expressionParser)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;

    // Built once, bottom up; the rows below reach the lower validators through the getters.
    QSharedPointer<ParameterValidator2014> parameterValidator(
        new ParameterValidator2014(expressionParser_, component->getChoices()));
    QSharedPointer<EnumeratedValueValidator> enumeratedValueValidator(new EnumeratedValueValidator(expressionParser_));
    QSharedPointer<FieldValidator> fieldValidator(
        new FieldValidator(expressionParser_, enumeratedValueValidator, parameterValidator));
    QSharedPointer<RegisterValidator> registerValidator(
        new RegisterValidator(expressionParser_, fieldValidator, parameterValidator));
    QSharedPointer<AddressBlockValidator> addressBlockValidator(
        new AddressBlockValidator(expressionParser_, registerValidator, parameterValidator));
    // This must be set before the first createMapItem() call: the pointer is handed to each row by
    // value, so a row made earlier would keep a null validator.
    memoryMapValidator_.reset(
        new MemoryMapValidator(expressionParser_, addressBlockValidator, component->getRemapStates()));

    for (const QSharedPointer<MemoryMap>& memoryMap : *memoryMaps_)
    {
        QSharedPointer<ComponentEditorItem> mapItem = createMapItem(memoryMap);
        // Only the map's own content draws in the shared visualizer, since the map row passes it
        // to child 0 alone.
        mapItem.staticCast<ComponentEditorMemMapItem>()->setVisualizer(visualizer_);
        childItems_.append(mapItem);
    }
}

ComponentEditorMemMapsItem::~ComponentEditorMemMapsItem()
{
    // The rows go first: their drawings live in the visualizer's scene.
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        // Clearing the parent leaves the shared pointers as the owners of the rows, so the later
        // destruction of this object does not reach them a second time as its children.
        childItem->setParent(nullptr);
    }
    // Dropping the references destroys the rows held nowhere else while the visualizer still
    // exists; deleting the visualizer first would leave them with pointers into a scene that is
    // gone.
    childItems_.clear();
    delete visualizer_;
}

QSharedPointer<ComponentEditorItem> ComponentEditorMemMapsItem::createMapItem(QSharedPointer<MemoryMap> memoryMap)
{
    QSharedPointer<ComponentEditorMemMapItem> mapItem(new ComponentEditorMemMapItem(memoryMap, model_, libHandler_,
        component_, referenceCounter_, parameterFinder_, expressionFormatter_, expressionParser_,
        memoryMapValidator_, this));
    const auto unique = Qt::UniqueConnection;
    // Both signals go to all map rows, and a map row without these connections would miss remaps
    // added or removed on the summary page. Rows made at construction and rows added later both
    // come through here, so they are wired alike.
    connect(this, &ComponentEditorMemMapsItem::memoryRemapAdded, mapItem.data(),
        &ComponentEditorMemMapItem::onMemoryRemapAdded, unique);
    connect(this, &ComponentEditorMemMapsItem::memoryRemapRemoved, mapItem.data(),
        &ComponentEditorMemMapItem::onMemoryRemapRemoved, unique);
    return mapItem;
}

QFont ComponentEditorMemMapsItem::getFont() const
{
    return fontBoldWhen(!memoryMaps_->isEmpty());
}

void ComponentEditorMemMapsItem::createChildItem(int index)
{
    // The map must already be in the list when its row is asked for. The last test prevents a gap:
    // with three maps but only one row, index 2 is refused, while index 1 appends.
    if (index < 0 || index >= memoryMaps_->size() || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> mapItem = createMapItem(memoryMaps_->at(index));
    // A row added later takes on the lock state that the branch has at that moment.
    mapItem->setLocked(locked_);
    childItems_.insert(index, mapItem);
    mapItem.staticCast<ComponentEditorMemMapItem>()->setVisualizer(visualizer_);
}

QString ComponentEditorMemMapsItem::getTooltip() const
{
    return tr("Contains the memory maps of the component");
}

QString ComponentEditorMemMapsItem::text() const
{
    return tr("Memory maps");
}

ItemEditor* ComponentEditorMemMapsItem::editor()
{
    // The page is made at the first request and kept, so the connections below are set up once for
    // it.
    if (!editor_)
    {
        auto* page = new MemoryMapsEditor(component_, parameterFinder_, expressionParser_, expressionFormatter_,
            libHandler_, memoryMapValidator_);
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &ItemEditor::graphicsChanged, this, &ComponentEditorMemMapsItem::onGraphicsChanged, unique);
        connect(page, &ItemEditor::childAdded, this, &ComponentEditorMemMapsItem::onAddChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorMemMapsItem::onRemoveChild, unique);
        // This request leaves the branch and goes straight to the model, unlike the others, which
        // are handled by this row.
        connect(page, &MemoryMapsEditor::selectBusInterface, model_, &ComponentEditorTreeModel::onSelectBusInterface,
            unique);
        connect(page, &MemoryMapsEditor::changeInAddressUnitBitsOnRow, this,
            &ComponentEditorMemMapsItem::addressUnitBitsChangedOnMemoryMap, unique);
        // Signal is connected to signal: the page's news is sent out again by this row, and from
        // there reaches the map rows connected in createMapItem().
        connect(page, &MemoryMapsEditor::memoryRemapAdded, this, &ComponentEditorMemMapsItem::memoryRemapAdded,
            unique);
        connect(page, &MemoryMapsEditor::memoryRemapRemoved, this, &ComponentEditorMemMapsItem::memoryRemapRemoved,
            unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

ItemVisualizer* ComponentEditorMemMapsItem::visualizer()
{
    return visualizer_;
}

void ComponentEditorMemMapsItem::addressUnitBitsChangedOnMemoryMap(int memoryMapIndex)
{
    // A null child, or one of another type, gives a null pointer here and the change is ignored.
    if (auto mapItem = child(memoryMapIndex).dynamicCast<ComponentEditorMemMapItem>())
    {
        mapItem->changeAdressUnitBitsOnAddressBlocks();
    }
}
