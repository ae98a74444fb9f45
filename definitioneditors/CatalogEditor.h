/*
 * Declares a tab that holds one catalog and shows it in a VLNV box, a text box and a file tree.
 * The catalog pointer changes only when reload() or saveAs() succeeds, so a failure leaves the
 * shown document in place.
 */
#pragma once

#include <common/TabDocument.h>

#include <QSharedPointer>

class Catalog;
class CatalogFileModel;
class CatalogFileView;
class LibraryInterface;
class QTextEdit;
class VLNVDisplayer;

// The tab of a catalog: where it is, its description, and its file entries by document kind.
class CatalogEditor : public TabDocument
{
    Q_OBJECT

public:
    CatalogEditor(LibraryInterface* libHandler, QSharedPointer<Catalog> catalog, QWidget* parent);
    ~CatalogEditor() override;

    VLNV getIdentifyingVLNV() const override;
    void refresh() override;
    void setProtection(bool locked) override;
    VLNV getDocumentVLNV() const override;

    CatalogFileView* fileView() const;
    CatalogFileModel* fileModel() const;

public slots:
    bool validate(QVector<QString>& errorList) override;
    bool save() override;
    bool saveAs() override;

signals:
    void openCatalog(const VLNV& vlnv);
    void openComponent(const VLNV& vlnv);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onDescriptionChanged();

private:
    // False means that nothing was replaced; the caller then reports lostMessage().
    bool reload();
    QString lostMessage() const;
    void showCatalog();
    void arrangeTree();
    void showDocumentName();
    void setupLayout();

    // Not owned by the tab, unlike the widgets and the model below, which are its children.
    LibraryInterface* library_;
    // Edited in place, so unsaved changes are visible to whoever else holds this pointer.
    QSharedPointer<Catalog> catalog_;
    VLNVDisplayer* catalogDisplayer_;
    QTextEdit* descriptionEditor_;
    CatalogFileView* fileView_;
    CatalogFileModel* fileModel_;
};
