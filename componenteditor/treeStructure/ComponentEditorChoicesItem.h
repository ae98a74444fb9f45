/*
 * Declares a tree row for the list of choices as a whole.
 */
#pragma once

#include "ComponentEditorItem.h"

class ChoiceValidator;
class ExpressionParser;

// The "Choices" row: the enumerations that parameters choose from.
class ComponentEditorChoicesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorChoicesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ExpressionParser> expressionParser,
        ComponentEditorItem* parent);
    ~ComponentEditorChoicesItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;

private:
    // Built from the expression parser in the constructor, which is why the parser itself needs no
    // member here.
    QSharedPointer<ChoiceValidator> validator_;
};
