#include "ComDefinitionEditor.h"

ComDefinitionEditor::ComDefinitionEditor(QWidget* parent, LibraryInterface* libHandler, QSharedPointer<ComDefinition> document)
    : PendingDocumentTab<ComDefinition>(parent, libHandler, document, QStringLiteral("COM Definition"))
{
}
