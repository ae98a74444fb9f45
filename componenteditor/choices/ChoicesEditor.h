#pragma once

#include <componenteditor/PendingItemEditor.h>

class ChoiceValidator;

// The choices of a component, listed until the page edits them.
class ChoicesEditor : public PendingItemEditor
{
    Q_OBJECT

public:
    ChoicesEditor(QSharedPointer<Component> component, QSharedPointer<ChoiceValidator> validator);
    ~ChoicesEditor() override = default;

protected:
    QStringList elementNames() const override;

private:
    QSharedPointer<ChoiceValidator> validator_;
};
