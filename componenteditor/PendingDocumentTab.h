/*
 * Keeps a document pointer and a read-only form in step. The constructor and refresh() both end in
 * showDocument(), which copies the VLNV, tab name and kind out of the pointer, so a change of
 * document_ becomes visible only after that call. Derived tabs reach the document and library
 * through the protected getters.
 */
#pragma once

#include "PendingEditorForm.h"

#include <common/TabDocument.h>
#include <docmodel/common/LibraryInterface.h>

#include <QSharedPointer>
#include <QString>
#include <QVBoxLayout>

// The part that the tabs of one library document share until their editors are built: the
// document, the summary form, the title, the reload on refresh and the refused save-as.
template <typename DocumentType>
class PendingDocumentTab : public TabDocument
{
public:
    PendingDocumentTab(QWidget* parent, LibraryInterface* library, QSharedPointer<DocumentType> document,
        const QString& kind)
        : TabDocument(parent, ProtectionSupport, 100, 100),
          library_(library),
          document_(document),
          kind_(kind),
          form_(new PendingEditorForm(kind, this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(form_);
        showDocument();
    }

    VLNV getIdentifyingVLNV() const override { return getDocumentVLNV(); }
    // A tab without a document answers an empty VLNV instead of dereferencing null.
    VLNV getDocumentVLNV() const override { return document_ ? document_->getVlnv() : VLNV(); }

    void refresh() override
    {
        // The pointer may be replaced here, so a pointer taken from document() earlier can refer
        // to the previous object.
        document_ = PendingEditorForm::reloaded(library_, document_);
        showDocument();
        setModified(false);
        TabDocument::refresh();
    }

    bool saveAs() override
    {
        emit noticeMessage(PendingEditorForm::saveAsNotice());
        // False tells the caller that nothing was written.
        return false;
    }

protected:
    LibraryInterface* library() const { return library_; }
    QSharedPointer<DocumentType> document() const { return document_; }

private:
    void showDocument()
    {
        if (document_)
        {
            setDocumentName(PendingEditorForm::documentName(document_->getVlnv()));
            setDocumentType(kind_);
            form_->showDocument(kind_, document_->getVlnv(), library_);
        }
    }

    LibraryInterface* library_;
    QSharedPointer<DocumentType> document_;
    QString kind_;
    PendingEditorForm* form_;
};
