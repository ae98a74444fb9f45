#include "ApiDefinitionEditor.h"

ApiDefinitionEditor::ApiDefinitionEditor(QWidget* parent, LibraryInterface* libHandler, QSharedPointer<ApiDefinition> document)
    : PendingDocumentTab<ApiDefinition>(parent, libHandler, document, QStringLiteral("API Definition"))
{
}
