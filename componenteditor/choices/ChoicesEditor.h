#pragma once

#include <componenteditor/ItemEditor.h>

class ChoiceValidator;
class ChoicesModel;
class EditableTableView;
class QShowEvent;

// The choices of a component: named lists of enumerations that parameters choose from.
class ChoicesEditor : public ItemEditor
{
    Q_OBJECT

public:
    ChoicesEditor(QSharedPointer<Component> component, QSharedPointer<ChoiceValidator> validator);
    ~ChoicesEditor() override = default;

    // False when two choices share a name or a choice is invalid.
    bool isValid() const override;
    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSharedPointer<ChoiceValidator> validator_;
    EditableTableView* view_;
    ChoicesModel* model_;
};
