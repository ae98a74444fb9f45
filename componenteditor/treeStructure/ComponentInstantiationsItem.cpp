/*
 * Supplies what the group of component instantiations needs: the number of rows, the making of one
 * row and the editor page. Count and rows are read from the component's list on each call, so a
 * row's index is the position of its instantiation.
 */
#include "ComponentInstantiationsItem.h"

#include "SingleComponentInstantiationItem.h"

#include <componenteditor/instantiations/ComponentInstantiationsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>

ComponentInstantiationsItem::ComponentInstantiationsItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<InstantiationsValidator> validator, QSharedPointer<ReferenceCounter> referenceCounter,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent) :
    InstantiationGroupItem(model, libHandler, component, validator, parent),
    expressionParser_(expressionParser)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    // Has to come last, because the rows take the counter, finder and formatter set above. It is
    // called here since virtual calls made in a base class constructor would not reach this
    // class's overrides.
    createRows();
}

QString ComponentInstantiationsItem::getTooltip() const
{
    return tr("Contains the component instantiations of the component");
}

QString ComponentInstantiationsItem::text() const
{
    return tr("Component instantiations");
}

int ComponentInstantiationsItem::instantiationCount() const
{
    return component_->getComponentInstantiations()->size();
}

QSharedPointer<ComponentEditorItem> ComponentInstantiationsItem::makeRow(int index)
{
    // The index must lie within the list, as at() does not accept others.
    QSharedPointer<ComponentEditorItem> child(new SingleComponentInstantiationItem(model_, libHandler_, component_,
        component_->getComponentInstantiations()->at(index), validator_, referenceCounter_, parameterFinder_,
        expressionFormatter_, expressionParser_, this));
    // Passes a row's request for a reference tree on as this group's own signal.
    connect(child.data(), &ComponentEditorItem::openReferenceTree, this, &ComponentEditorItem::openReferenceTree,
        Qt::UniqueConnection);
    return child;
}

ItemEditor* ComponentInstantiationsItem::createPage()
{
    return new ComponentInstantiationsEditor(component_, libHandler_, parameterFinder_, validator_);
}
