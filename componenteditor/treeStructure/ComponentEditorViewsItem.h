/*
 * Groups the views of a component under one row, making each child row through createViewItem from
 * the view at the same position.
 */
#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class View;
class ViewValidator;

// The "Views" row with one row per view.
class ComponentEditorViewsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorViewsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~ComponentEditorViewsItem() override = default;

    QFont getFont() const override;
    // Expects the view at this index to be in views_ already; an index without a view, or one past
    // the end of the rows, changes nothing.
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    QSharedPointer<ComponentEditorItem> createViewItem(QSharedPointer<View> view);

    QSharedPointer<QList<QSharedPointer<View>>> views_;
    QSharedPointer<ExpressionParser> expressionParser_;
    // Handed to each view row and to the page, so they judge a view by the same validator.
    QSharedPointer<ViewValidator> viewValidator_;
};
