#include "BusDefinitionEditor.h"

#include <componenteditor/PendingEditorForm.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>

#include <QVBoxLayout>

BusDefinitionEditor::BusDefinitionEditor(QWidget* parent, LibraryInterface* libHandler,
    QSharedPointer<BusDefinition> busDef, QSharedPointer<AbstractionDefinition> absDef, bool disableBusDef)
    : TabDocument(parent, ProtectionSupport, 100, 100),
      libHandler_(libHandler),
      busDef_(busDef),
      absDef_(absDef),
      disableBusDef_(disableBusDef),
      busForm_(new PendingEditorForm(QStringLiteral("Bus Definition"), this)),
      absForm_(new PendingEditorForm(QStringLiteral("Abstraction Definition"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(busForm_);
    layout->addWidget(absForm_);
    busForm_->setEnabled(!disableBusDef_);
    showDocuments();
}

VLNV BusDefinitionEditor::getIdentifyingVLNV() const
{
    return getDocumentVLNV();
}

VLNV BusDefinitionEditor::getDocumentVLNV() const
{
    if (absDef_)
    {
        return absDef_->getVlnv();
    }
    return busDef_ ? busDef_->getVlnv() : VLNV();
}

void BusDefinitionEditor::refresh()
{
    busDef_ = PendingEditorForm::reloaded(libHandler_, busDef_);
    absDef_ = PendingEditorForm::reloaded(libHandler_, absDef_);
    showDocuments();
    setModified(false);
    TabDocument::refresh();
}

bool BusDefinitionEditor::saveAs()
{
    emit noticeMessage(PendingEditorForm::saveAsNotice());
    return false;
}

void BusDefinitionEditor::showDocuments()
{
    setDocumentName(PendingEditorForm::documentName(getDocumentVLNV()));
    setDocumentType(QStringLiteral("Bus Definition"));
    if (busDef_)
    {
        busForm_->showDocument(QStringLiteral("Bus Definition"), busDef_->getVlnv(), libHandler_);
    }
    absForm_->setVisible(!absDef_.isNull());
    if (absDef_)
    {
        absForm_->showDocument(QStringLiteral("Abstraction Definition"), absDef_->getVlnv(), libHandler_);
    }
}
