#pragma once

#include <common/TabDocument.h>

#include <QSharedPointer>

class AbstractionDefinition;
class BusDefinition;
class LibraryInterface;
class PendingEditorForm;

// The tab of a bus definition with its abstraction definition. Until its editor is built it
// shows what the documents are and where they are stored, and changes nothing.
class BusDefinitionEditor : public TabDocument
{
    Q_OBJECT

public:
    BusDefinitionEditor(QWidget* parent, LibraryInterface* libHandler, QSharedPointer<BusDefinition> busDef,
        QSharedPointer<AbstractionDefinition> absDef, bool disableBusDef = false);

    VLNV getIdentifyingVLNV() const override;
    // The abstraction definition's VLNV, or the bus definition's when there is none.
    VLNV getDocumentVLNV() const override;
    void refresh() override;

public slots:
    bool saveAs() override;

private:
    void showDocuments();

    LibraryInterface* libHandler_;
    QSharedPointer<BusDefinition> busDef_;
    QSharedPointer<AbstractionDefinition> absDef_;
    bool disableBusDef_;
    PendingEditorForm* busForm_;
    PendingEditorForm* absForm_;
};
