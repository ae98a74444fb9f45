/*
 * Represents one bus interface in the tree, with a page to edit it and an action to open its bus
 * definition. Validity comes from the validator handed in, and the page built by editor() gets the
 * same one, so row and page share their rules. The Edit action triggers openItem(), which emits
 * openBus with the bus type and the first abstraction. The page is created on demand, and its
 * error messages and reference tree requests are forwarded through the item's own signals.
 */
#include "ComponentEditorBusInterfaceItem.h"

#include <componenteditor/busInterfaces/BusInterfaceEditor.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusInterfaceValidator.h>

#include <QAction>

ComponentEditorBusInterfaceItem::ComponentEditorBusInterfaceItem(QSharedPointer<BusInterface> busif,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<BusInterfaceValidator> validator, ComponentEditorItem* parent, QWidget* parentWnd) :
    ComponentEditorItem(model, libHandler, component, parent),
    busif_(busif),
    parentWnd_(parentWnd),
    editAction_(new QAction(tr("Edit"), this)),
    expressionParser_(expressionParser),
    validator_(validator)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    connect(editAction_, &QAction::triggered, this, &ComponentEditorBusInterfaceItem::openItem,
        Qt::UniqueConnection);
}

QString ComponentEditorBusInterfaceItem::getTooltip() const
{
    return tr("Defines properties of a specific interface in a component");
}

QString ComponentEditorBusInterfaceItem::text() const
{
    return busif_->name();
}

bool ComponentEditorBusInterfaceItem::isValid() const
{
    return validator_->validate(busif_);
}

ItemEditor* ComponentEditorBusInterfaceItem::editor()
{
    if (!editor_)
    {
        editor_ = new BusInterfaceEditor(libHandler_, component_, busif_, parameterFinder_, expressionFormatter_,
            expressionParser_, validator_, parentWnd_);
        connectPage(editor_);
        connect(editor_, &ItemEditor::errorMessage, this, &ComponentEditorItem::errorMessage, Qt::UniqueConnection);
        connect(editor_, &ItemEditor::openReferenceTree, this, &ComponentEditorItem::openReferenceTree,
            Qt::UniqueConnection);
        connectItemEditorToReferenceCounter();
    }
    // Stands outside the branch above, so a row highlighted after its page was built loses the
    // mark as well.
    setHighlight(false);
    return editor_;
}

bool ComponentEditorBusInterfaceItem::canBeOpened() const
{
    // Only the bus type counts here: it must be a valid VLNV and present in the library.
    const VLNV busType = busif_->getBusType();
    return busType.isValid() && libHandler_->contains(busType);
}

QList<QAction*> ComponentEditorBusInterfaceItem::getActions() const
{
    return {editAction_};
}

void ComponentEditorBusInterfaceItem::openItem()
{
    // A double click tries every row; without an abstraction type there is nothing to open.
    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busif_->getAbstractionTypes();
    if (!abstractions || abstractions->isEmpty())
    {
        return;
    }
    VLNV abstraction;
    // Of several abstraction types the first alone is used. If it has no reference, abstraction
    // stays a default VLNV and openBus is still emitted.
    if (QSharedPointer<ConfigurableVLNVReference> reference = abstractions->first()->getAbstractionRef())
    {
        abstraction = *reference;
    }
    emit openBus(busif_->getBusType(), abstraction);
}
