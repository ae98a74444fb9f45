#pragma once

#include <componenteditor/software/DocumentReferencesEditor.h>

// The API interfaces of a component in one table; API definitions are dropped from the library.
class ApiInterfacesEditor : public DocumentReferencesEditor
{
    Q_OBJECT

public:
    ApiInterfacesEditor(QSharedPointer<Component> component, LibraryInterface* handler);
    ~ApiInterfacesEditor() override = default;
};
