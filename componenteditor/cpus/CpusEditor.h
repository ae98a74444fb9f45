#pragma once

#include <componenteditor/PendingItemEditor.h>

class CPUValidator;

// The programmable cores of a component, listed until the page edits them.
class CpusEditor : public PendingItemEditor
{
    Q_OBJECT

public:
    CpusEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<CPUValidator> validator);
    ~CpusEditor() override = default;

protected:
    QStringList elementNames() const override;

private:
    QSharedPointer<CPUValidator> validator_;
};
