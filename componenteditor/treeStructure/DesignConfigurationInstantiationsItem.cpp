#include "DesignConfigurationInstantiationsItem.h"

#include "SingleDesignConfigurationInstantiationItem.h"

#include <componenteditor/instantiations/DesignConfigurationInstantiationsEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>

DesignConfigurationInstantiationsItem::DesignConfigurationInstantiationsItem(ComponentEditorTreeModel* model,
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
    for (int i = 0; i < component->getDesignConfigurationInstantiations()->size(); ++i)
    {
        childItems_.append(makeChild(i));
    }
}

QString DesignConfigurationInstantiationsItem::getTooltip() const
{
    return tr("Contains the design configuration instantiations of the component");
}

QString DesignConfigurationInstantiationsItem::text() const
{
    return tr("Design configuration instantiations");
}

ItemEditor* DesignConfigurationInstantiationsItem::editor()
{
    if (!editor_)
    {
        auto* page = new DesignConfigurationInstantiationsEditor(component_, libHandler_, validator_);
        editor_ = page;
        connectPage(page);
        connect(page, &ItemEditor::childAdded, this, &DesignConfigurationInstantiationsItem::onAddChild, Qt::UniqueConnection);
        connect(page, &ItemEditor::childRemoved, this, &DesignConfigurationInstantiationsItem::onRemoveChild,
            Qt::UniqueConnection);
    }
    return editor_;
}

void DesignConfigurationInstantiationsItem::createChildItem(int index)
{
    insertLockedChild(index, makeChild(index));
}

QSharedPointer<ComponentEditorItem> DesignConfigurationInstantiationsItem::makeChild(int index)
{
    const auto instantiations = component_->getDesignConfigurationInstantiations();
    if (index < 0 || index >= instantiations->size())
    {
        return QSharedPointer<ComponentEditorItem>();
    }
    return QSharedPointer<ComponentEditorItem>(new SingleDesignConfigurationInstantiationItem(model_, libHandler_, component_,
        instantiations->at(index), validator_, this));
}
