#include "SingleComponentInstantiationItem.h"

#include <componenteditor/instantiations/ComponentInstantiationEditor.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/InstantiationsValidator.h>

SingleComponentInstantiationItem::SingleComponentInstantiationItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component,
    QSharedPointer<ComponentInstantiation> instantiation, QSharedPointer<InstantiationsValidator> validator,
    QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    instantiation_(instantiation),
    validator_(validator),
    expressionParser_(expressionParser)
{
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

QString SingleComponentInstantiationItem::getTooltip() const
{
    return tr("Contains the component instantiations of the component");
}

QString SingleComponentInstantiationItem::text() const
{
    return instantiation_->name();
}

bool SingleComponentInstantiationItem::isValid() const
{
    return validator_->validateComponentInstantiation(instantiation_);
}

ItemEditor* SingleComponentInstantiationItem::editor()
{
    if (!editor_)
    {
        auto* page = new ComponentInstantiationEditor(component_, libHandler_, instantiation_, parameterFinder_,
            expressionParser_, expressionFormatter_);
        editor_ = page;
        connectPage(page);
        connectItemEditorToReferenceCounter();
        connect(page, &ItemEditor::openReferenceTree, this, &ComponentEditorItem::openReferenceTree,
            Qt::UniqueConnection);
    }
    return editor_;
}
