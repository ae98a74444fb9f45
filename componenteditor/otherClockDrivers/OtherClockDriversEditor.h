#pragma once

#include <componenteditor/PendingItemEditor.h>

class OtherClockDriverValidator;

// The other clock drivers of a component, listed until the page edits them.
class OtherClockDriversEditor : public PendingItemEditor
{
    Q_OBJECT

public:
    OtherClockDriversEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<OtherClockDriverValidator> validator);
    ~OtherClockDriversEditor() override = default;

protected:
    QStringList elementNames() const override;

private:
    QSharedPointer<OtherClockDriverValidator> validator_;
};
