#pragma once

#include <componenteditor/software/DocumentReferencesEditor.h>

// The system views of a component in one table; design configurations are dropped from the library.
class SystemViewsEditor : public DocumentReferencesEditor
{
    Q_OBJECT

public:
    SystemViewsEditor(QSharedPointer<Component> component, LibraryInterface* handler);
    ~SystemViewsEditor() override = default;
};
