#pragma once

#include <componenteditor/ItemEditor.h>

class ExpressionFormatter;
class NameGroupEditor;
class ParameterFinder;
class RemapConditionEditor;
class RemapState;

// The page of one remap state: its names and the port values that select it.
class SingleRemapStateEditor : public ItemEditor
{
    Q_OBJECT

public:
    SingleRemapStateEditor(QSharedPointer<Component> component, QSharedPointer<RemapState> remapState,
        LibraryInterface* handler, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter);
    ~SingleRemapStateEditor() override = default;

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSharedPointer<RemapState> remapState_;
    NameGroupEditor* nameEditor_;
    RemapConditionEditor* conditionEditor_;
};
