/*
 * Fills an instantiation group with component instantiations through three overrides that count
 * the entries, make a row and create the page.
 */
#pragma once

#include "InstantiationGroupItem.h"

class ExpressionParser;

// The "Component instantiations" group, one row per component instantiation.
class ComponentInstantiationsItem : public InstantiationGroupItem
{
    Q_OBJECT

public:
    ComponentInstantiationsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<InstantiationsValidator> validator,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~ComponentInstantiationsItem() override = default;

    QString getTooltip() const override;
    QString text() const override;

protected:
    int instantiationCount() const override;
    // Expects an index below instantiationCount().
    QSharedPointer<ComponentEditorItem> makeRow(int index) override;
    ItemEditor* createPage() override;

private:
    // Kept for makeRow, which gives it to each row; it is set in the initializer list and so is
    // ready when the constructor creates the rows.
    QSharedPointer<ExpressionParser> expressionParser_;
};
