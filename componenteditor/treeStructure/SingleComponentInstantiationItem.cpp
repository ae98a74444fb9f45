/*
 * Adds to the common instantiation row what component instantiations need: their own check in the
 * shared validator and a page that is given the expression parser and formatter. The base's
 * editor() calls createPage() on first use and then makes the general connections; the reference
 * tree relay is added here.
 */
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
    InstantiationRowItem(model, libHandler, component, instantiation, validator, parent),
    instantiation_(instantiation),
    expressionParser_(expressionParser)
{
    // These members belong to a base class, so the initialiser list of this constructor cannot set
    // them.
    referenceCounter_ = referenceCounter;
    parameterFinder_ = parameterFinder;
    expressionFormatter_ = expressionFormatter;
}

bool SingleComponentInstantiationItem::isValid() const
{
    return validator_->validateComponentInstantiation(instantiation_);
}

ItemEditor* SingleComponentInstantiationItem::createPage()
{
    auto* page = new ComponentInstantiationEditor(component_, libHandler_, instantiation_, parameterFinder_,
        expressionParser_, expressionFormatter_);
    // Passes the page's request on as the row's own signal, so a listener needs to know only the
    // row.
    connect(page, &ItemEditor::openReferenceTree, this, &ComponentEditorItem::openReferenceTree,
        Qt::UniqueConnection);
    return page;
}
