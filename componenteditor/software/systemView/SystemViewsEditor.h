#pragma once

#include <componenteditor/PendingItemEditor.h>


// The system views of a component; adding and removing them reports the rows, listed until the page edits them.
class SystemViewsEditor : public PendingItemEditor
{
    Q_OBJECT

public:
    SystemViewsEditor(QSharedPointer<Component> component, LibraryInterface* handler);
    ~SystemViewsEditor() override = default;

protected:
    QStringList elementNames() const override;
};
