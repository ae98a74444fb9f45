/*
 * Keeps one child row per bus interface and builds the page that lists them. Rows are made by
 * createInterfaceItem(), both in the constructor and when createChildItem() adds one later, so
 * they get the same services and the same wiring. busInterfaces_ is a shared pointer to the
 * component's list and not a copy, hence a newly added interface is found there by its index. The
 * page's signals for added, removed and moved interfaces keep the rows in step with that list.
 */
#include "ComponentEditorBusInterfacesItem.h"

#include "ComponentEditorBusInterfaceItem.h"

#include <componenteditor/busInterfaces/BusInterfacesEditor.h>
#include <componenteditor/busInterfaces/ComponentBusInterfaceValidator.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>

ComponentEditorBusInterfacesItem::ComponentEditorBusInterfacesItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    ComponentEditorItem* parent, QWidget* parentWnd) :
    ComponentEditorItem(model, libHandler, component, parent),
    busInterfaces_(component->getBusInterfaces()),
    parentWnd_(parentWnd),
    expressionParser_(expressionParser),
    validator_(ComponentBusInterfaceValidator::create(expressionParser, component, libHandler))
{
    // Set before the loop, because createInterfaceItem() reads these members; rows made earlier
    // would be given null pointers.
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    for (const QSharedPointer<BusInterface>& busInterface : *busInterfaces_)
    {
        childItems_.append(createInterfaceItem(busInterface));
    }
}

QFont ComponentEditorBusInterfacesItem::getFont() const
{
    return fontBoldWhen(component_->hasInterfaces());
}

void ComponentEditorBusInterfacesItem::createChildItem(int index)
{
    // A row is inserted only for an existing interface and not beyond the end of the rows: with
    // three rows and four interfaces, 3 appends a row and 4 is refused.
    if (index < 0 || index >= busInterfaces_->size() || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> interfaceItem = createInterfaceItem(busInterfaces_->at(index));
    interfaceItem->setLocked(locked_);
    childItems_.insert(index, interfaceItem);
}

QString ComponentEditorBusInterfacesItem::getTooltip() const
{
    return tr("Contains the bus interfaces specified for a component");
}

QString ComponentEditorBusInterfacesItem::text() const
{
    return tr("Bus interfaces");
}

ItemEditor* ComponentEditorBusInterfacesItem::editor()
{
    if (!editor_)
    {
        editor_ = new BusInterfacesEditor(libHandler_, component_, validator_, parameterFinder_);
        connectPage(editor_);
        const auto unique = Qt::UniqueConnection;
        connect(editor_, &ItemEditor::childAdded, this, &ComponentEditorBusInterfacesItem::onAddChild, unique);
        connect(editor_, &ItemEditor::childRemoved, this, &ComponentEditorBusInterfacesItem::onRemoveChild, unique);
        connect(editor_, &ItemEditor::childMoved, this, &ComponentEditorBusInterfacesItem::onMoveChild, unique);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

QSharedPointer<ComponentEditorItem> ComponentEditorBusInterfacesItem::getBusInterfaceItem(
    const QString& interfaceName) const
{
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        // The row's text is the interface's present name, so the search keeps up with renames.
        if (childItem->text() == interfaceName)
        {
            return childItem;
        }
    }
    return QSharedPointer<ComponentEditorItem>();
}

QSharedPointer<ComponentEditorItem> ComponentEditorBusInterfacesItem::createInterfaceItem(
    QSharedPointer<BusInterface> busInterface)
{
    QSharedPointer<ComponentEditorItem> interfaceItem(new ComponentEditorBusInterfaceItem(busInterface, model_,
        libHandler_, component_, referenceCounter_, parameterFinder_, expressionFormatter_, expressionParser_,
        validator_, this, parentWnd_));
    // Passes a row's request up through this item; without it, a reference tree asked for on an
    // interface's page would get no further than its row.
    connect(interfaceItem.data(), &ComponentEditorItem::openReferenceTree, this,
        &ComponentEditorItem::openReferenceTree, Qt::UniqueConnection);
    return interfaceItem;
}
