/*
 * Builds the tree branch for a component's address spaces: a child row for each space and, on
 * first request, the summary page. The constructor makes one chain of validators and passes its
 * top member to the rows and to the page, so both judge a space by the same rules. Child rows keep
 * the order of the address space list, because later calls use one index for a space and for its
 * row. Changes made on the page come back through signals, which this item turns into changes of
 * the tree.
 */
#include "ComponentEditorAddrSpacesItem.h"

#include "AddressSpacesEditor.h"
#include "ComponentEditorAddrSpaceItem.h"

#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/AddressSpaceValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/MemoryMapBaseValidator.h>
#include <docmodel/component/RegisterValidator.h>

ComponentEditorAddrSpacesItem::ComponentEditorAddrSpacesItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    addressSpaces_(component->getAddressSpaces()),
    expressionParser_(expressionParser)
{
    // The rows made by the loop below receive these three members from createSpaceItem(), so they
    // have to be set before the loop runs. They are inherited, which is why they are assigned here
    // and not in the initializer list.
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
    QSharedPointer<MemoryMapBaseValidator> localMemoryMapValidator(
        new MemoryMapBaseValidator(expressionParser_, addressBlockValidator));
    // This also has to precede the loop, since each row takes its own copy of the pointer; a reset
    // after the loop would not reach the rows.
    addressSpaceValidator_.reset(
        new AddressSpaceValidator(expressionParser_, localMemoryMapValidator, parameterValidator));

    for (const QSharedPointer<AddressSpace>& addressSpace : *addressSpaces_)
    {
        childItems_.append(createSpaceItem(addressSpace));
    }
}

QSharedPointer<ComponentEditorItem> ComponentEditorAddrSpacesItem::createSpaceItem(
    QSharedPointer<AddressSpace> addressSpace)
{
    // Passing this item as the last argument makes it the parent of the new row. The caller still
    // has to put the row into childItems_.
    return QSharedPointer<ComponentEditorItem>(new ComponentEditorAddrSpaceItem(addressSpace, model_, libHandler_,
        component_, referenceCounter_, parameterFinder_, expressionFormatter_, expressionParser_,
        addressSpaceValidator_, this));
}

QFont ComponentEditorAddrSpacesItem::getFont() const
{
    return fontBoldWhen(!addressSpaces_->isEmpty());
}

void ComponentEditorAddrSpacesItem::createChildItem(int index)
{
    // The space must already be in the list when this is called. An index equal to the number of
    // rows is accepted and appends: with three spaces and two rows, index 2 adds the third row,
    // while index 3 is refused.
    if (index < 0 || index >= addressSpaces_->size() || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> spaceItem = createSpaceItem(addressSpaces_->at(index));
    // A row added while the branch is locked has to start locked like its siblings.
    spaceItem->setLocked(locked_);
    childItems_.insert(index, spaceItem);
}

QString ComponentEditorAddrSpacesItem::getTooltip() const
{
    return tr("Contains the address spaces specified for the component");
}

QString ComponentEditorAddrSpacesItem::text() const
{
    return tr("Address spaces");
}

ItemEditor* ComponentEditorAddrSpacesItem::editor()
{
    // The page is built and connected once; later calls return the stored one.
    if (!editor_)
    {
        auto* page = new AddressSpacesEditor(component_, libHandler_, parameterFinder_, expressionFormatter_,
            expressionParser_, addressSpaceValidator_);
        // Stored before connectItemEditorToReferenceCounter() is called, as that call is not given
        // the page.
        editor_ = page;
        connectPage(page);
        const auto unique = Qt::UniqueConnection;
        connect(page, &ItemEditor::childAdded, this, &ComponentEditorAddrSpacesItem::onAddChild, unique);
        connect(page, &ItemEditor::childRemoved, this, &ComponentEditorAddrSpacesItem::onRemoveChild, unique);
        connect(page, &AddressSpacesEditor::selectBusInterface, model_,
            &ComponentEditorTreeModel::onSelectBusInterface, unique);
        connect(page, &AddressSpacesEditor::aubChangedOnRow, this,
            &ComponentEditorAddrSpacesItem::addressUnitBitsChangedInRow, unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

void ComponentEditorAddrSpacesItem::addressUnitBitsChangedInRow(int spaceIndex)
{
    // The cast gives null for a row of another type, and the change is then ignored.
    if (auto spaceItem = child(spaceIndex).dynamicCast<ComponentEditorAddrSpaceItem>())
    {
        spaceItem->changeAdressUnitBitsOnAddressBlocks();
    }
}
