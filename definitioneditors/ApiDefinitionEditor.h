#pragma once

#include <componenteditor/PendingDocumentTab.h>
#include <docmodel/designconfiguration/ApiDefinition.h>

// The tab of an API definition. Until its editor is built it shows what the document is and where it
// is stored, and changes nothing.
class ApiDefinitionEditor : public PendingDocumentTab<ApiDefinition>
{
    Q_OBJECT

public:
    ApiDefinitionEditor(QWidget* parent, LibraryInterface* libHandler, QSharedPointer<ApiDefinition> document);
};
