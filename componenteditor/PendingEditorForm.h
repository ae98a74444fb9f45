#pragma once

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>

#include <QSharedPointer>

#include <QString>
#include <QWidget>

class QLineEdit;

// What an editor tab shows until its real editor exists: the kind of document, its VLNV and
// its file, all read-only, and a line saying that the editor comes later.
class PendingEditorForm : public QWidget
{
    Q_OBJECT

public:
    PendingEditorForm(const QString& kind, QWidget* parent);

    // Shows the kind, the VLNV and the file of the library's document.
    void showDocument(const QString& kind, const VLNV& vlnv, LibraryInterface* library);

    void setKind(const QString& kind);
    void setVLNV(const VLNV& vlnv);
    void setPath(const QString& path);

    QString kindText() const;
    QString vlnvText() const;
    QString pathText() const;

    // The tab name of a document: its name and version.
    static QString documentName(const VLNV& vlnv);

    // A fresh copy of the document from the library; the current one when there is none.
    template <typename DocumentType>
    static QSharedPointer<DocumentType> reloaded(LibraryInterface* library, QSharedPointer<DocumentType> current)
    {
        const QSharedPointer<DocumentType> fresh = current
            ? library->getModel(current->getVlnv()).template dynamicCast<DocumentType>()
            : QSharedPointer<DocumentType>();
        return fresh ? fresh : current;
    }

    // Told when save-as is asked of a tab that cannot yet write a copy of its document.
    static QString saveAsNotice();

private:
    QLineEdit* kind_;
    QLineEdit* vlnv_;
    QLineEdit* path_;
};
