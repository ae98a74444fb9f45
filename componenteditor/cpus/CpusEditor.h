#pragma once

#include <componenteditor/other/NamedReferencesEditor.h>

class CPUValidator;

// The programmable cores of a component and the address spaces they see.
class CpusEditor : public NamedReferencesEditor
{
    Q_OBJECT

public:
    CpusEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<CPUValidator> validator);
    ~CpusEditor() override = default;
};
