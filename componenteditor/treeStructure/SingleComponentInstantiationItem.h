/*
 * Specialises the instantiation row for component instantiations, which take a reference counter,
 * a parameter finder and expression helpers besides the validator; the two design kinds do without
 * them.
 */
#pragma once

#include "InstantiationRowItem.h"

class ComponentInstantiation;
class ExpressionParser;

// One component instantiation.
class SingleComponentInstantiationItem : public InstantiationRowItem
{
    Q_OBJECT

public:
    SingleComponentInstantiationItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ComponentInstantiation> instantiation,
        QSharedPointer<InstantiationsValidator> validator, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~SingleComponentInstantiationItem() override = default;

    bool isValid() const override;

protected:
    ItemEditor* createPage() override;

private:
    // Kept with its full type for the validator and the page; the base holds the same object as a
    // NameGroup.
    QSharedPointer<ComponentInstantiation> instantiation_;
    QSharedPointer<ExpressionParser> expressionParser_;
};
