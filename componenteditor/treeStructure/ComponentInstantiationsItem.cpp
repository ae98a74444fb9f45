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
    ComponentEditorItem(model, libHandler, component, parent),
    validator_(validator),
    expressionParser_(expressionParser)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
    for (int i = 0; i < component->getComponentInstantiations()->size(); ++i)
    {
        childItems_.append(makeChild(i));
    }
}

QString ComponentInstantiationsItem::getTooltip() const
{
    return tr("Contains the component instantiations of the component");
}

QString ComponentInstantiationsItem::text() const
{
    return tr("Component instantiations");
}

ItemEditor* ComponentInstantiationsItem::editor()
{
    if (!editor_)
    {
        auto* page = new ComponentInstantiationsEditor(component_, libHandler_, parameterFinder_, validator_);
        editor_ = page;
        connectPage(page);
        connect(page, &ItemEditor::childAdded, this, &ComponentInstantiationsItem::onAddChild, Qt::UniqueConnection);
        connect(page, &ItemEditor::childRemoved, this, &ComponentInstantiationsItem::onRemoveChild,
            Qt::UniqueConnection);
        connectItemEditorToReferenceCounter();
    }
    return editor_;
}

void ComponentInstantiationsItem::createChildItem(int index)
{
    insertLockedChild(index, makeChild(index));
}

QSharedPointer<ComponentEditorItem> ComponentInstantiationsItem::makeChild(int index)
{
    const auto instantiations = component_->getComponentInstantiations();
    if (index < 0 || index >= instantiations->size())
    {
        return QSharedPointer<ComponentEditorItem>();
    }
    QSharedPointer<ComponentEditorItem> child(new SingleComponentInstantiationItem(model_, libHandler_, component_,
        instantiations->at(index), validator_, referenceCounter_, parameterFinder_, expressionFormatter_,
        expressionParser_, this));
    connect(child.data(), &ComponentEditorItem::openReferenceTree, this, &ComponentEditorItem::openReferenceTree,
        Qt::UniqueConnection);
    return child;
}
