#pragma once

#include <componenteditor/PendingDocumentTab.h>
#include <docmodel/designconfiguration/ComDefinition.h>

// The tab of a COM definition. Until its editor is built it shows what the document is and where it
// is stored, and changes nothing.
class ComDefinitionEditor : public PendingDocumentTab<ComDefinition>
{
    Q_OBJECT

public:
    ComDefinitionEditor(QWidget* parent, LibraryInterface* libHandler, QSharedPointer<ComDefinition> document);
};
