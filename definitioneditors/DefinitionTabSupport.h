#pragma once

#include <common/NewObjectDialog.h>

#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>

#include <QCoreApplication>
#include <QSharedPointer>
#include <QString>

class QWidget;

// What the API and COM definition tabs share: their name, the copy written by save as and the
// words for a document that is gone from the library.
namespace DefinitionTabSupport
{
// "name (version)".
QString documentName(const VLNV& vlnv);

// Told when refresh finds no document of the tab's VLNV in the library.
QString missingOnRefresh(const VLNV& vlnv);

// Writes a deep copy of the document, with the editors' contents applied, under the VLNV and
// into the folder that the user chooses. The copy comes back only when it was written: after a
// cancel or a failed write the tab keeps its own document, whose file is registered.
template <typename DocumentType, typename ApplyChanges>
QSharedPointer<DocumentType> saveCopyAs(QWidget* parent, LibraryInterface* library, const DocumentType& document,
    VLNV::IPXactType type, ApplyChanges applyChanges)
{
    VLNV vlnv;
    QString directory;
    if (!NewObjectDialog::saveAsDialog(parent, library, document.getVlnv(), vlnv, directory,
            QCoreApplication::translate("DefinitionTabSupport", "Save As")))
    {
        return QSharedPointer<DocumentType>();
    }
    vlnv.setType(type);
    const QSharedPointer<Document> copy = document.clone();
    copy->setVlnv(vlnv);
    const QSharedPointer<DocumentType> typedCopy = copy.template staticCast<DocumentType>();
    applyChanges(typedCopy);
    if (!library->writeModelToFile(directory, copy))
    {
        return QSharedPointer<DocumentType>();
    }
    return typedCopy;
}
}
