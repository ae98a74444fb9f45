/*
 * Declares the row that RemapStatesItem builds for a remap state, passing in the helpers it shares
 * among its rows.
 */
#pragma once

#include "ComponentEditorItem.h"

class RemapState;
class RemapStateValidator;

// The row of one remap state.
class SingleRemapStateItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    SingleRemapStateItem(QSharedPointer<RemapState> remapState, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<RemapStateValidator> validator,
        ComponentEditorItem* parent);
    ~SingleRemapStateItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    // Makes the page at the first call and keeps it in editor_.
    ItemEditor* editor() override;

private:
    // This one object supplies the row's text and is given to the validator and the page.
    QSharedPointer<RemapState> remapState_;
    QSharedPointer<RemapStateValidator> validator_;
};
