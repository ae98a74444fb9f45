/*
 * Shows the remap states as child rows and opens one page for the whole list; a single validator,
 * built with the component's ports, serves all the rows.
 */
#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class RemapState;
class RemapStateValidator;

// The "Remap states" row, with one row per remap state of the component.
class RemapStatesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    RemapStatesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~RemapStatesItem() override = default;

    QFont getFont() const override;
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

private:
    // Only makes the row; the caller puts it into childItems_.
    QSharedPointer<ComponentEditorItem> makeChild(QSharedPointer<RemapState> remapState);

    // Obtained from the component once, at construction; createChildItem() takes its index as a
    // position in this list.
    QSharedPointer<QList<QSharedPointer<RemapState>>> remapStates_;
    QSharedPointer<RemapStateValidator> validator_;
};
