#pragma once

#include <componenteditor/PendingItemEditor.h>


// The software properties of a component, listed until the page edits them.
class SWPropertiesEditor : public PendingItemEditor
{
    Q_OBJECT

public:
    SWPropertiesEditor(QSharedPointer<Component> component, LibraryInterface* handler);
    ~SWPropertiesEditor() override = default;

protected:
    QStringList elementNames() const override;
};
