#pragma once

#include <componenteditor/PendingItemEditor.h>

class SystemView;

// One system view of a component, named with its hierarchy reference until the page edits it.
class SystemViewEditor : public PendingItemEditor
{
    Q_OBJECT

public:
    SystemViewEditor(QSharedPointer<Component> component, QSharedPointer<SystemView> systemView,
        LibraryInterface* handler);
    ~SystemViewEditor() override = default;

protected:
    QStringList elementNames() const override;

private:
    QSharedPointer<SystemView> systemView_;
};
