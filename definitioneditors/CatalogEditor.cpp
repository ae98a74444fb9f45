/*
 * Edits one catalog in place: the description box writes into catalog_ as the user types, and the
 * file model works on the same object. Data reaches the widgets through showCatalog(), which
 * reload() calls after it has replaced catalog_ with the library's copy. save() writes catalog_ as
 * it stands, while saveAs() writes a copy and then makes that the document. File requests travel
 * from the view through the filter to the model, and the model's open requests leave the tab as
 * signals.
 */
#include "CatalogEditor.h"

#include "catalog/CatalogFileDelegate.h"
#include "catalog/CatalogFileFilter.h"
#include "catalog/CatalogFileModel.h"
#include "catalog/CatalogFileView.h"

#include <common/ActionLock.h>
#include <common/NewObjectDialog.h>
#include <common/ShownText.h>
#include <common/VLNVDisplayer.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/definitions/CatalogValidator.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

// The catalog must not be null: its VLNV is read in the initialiser list already.
CatalogEditor::CatalogEditor(LibraryInterface* libHandler, QSharedPointer<Catalog> catalog, QWidget* parent)
    : TabDocument(parent, ProtectionSupport, 100, 100),
      library_(libHandler),
      catalog_(catalog),
      catalogDisplayer_(new VLNVDisplayer(this, catalog->getVlnv())),
      descriptionEditor_(new QTextEdit(this)),
      fileView_(new CatalogFileView(this)),
      fileModel_(new CatalogFileModel(libHandler, this))
{
    showDocumentName();
    setDocumentType(tr("Catalog"));

    catalogDisplayer_->setFlat(false);
    catalogDisplayer_->setTitle(tr("Catalog VLNV and location"));
    catalogDisplayer_->setPath(library_->getPath(catalog_->getVlnv()));

    // The view gets its model before reload() below, because arrangeTree() walks the rows and
    // columns of the view's model.
    auto* filter = new CatalogFileFilter(this);
    filter->setSortCaseSensitivity(Qt::CaseInsensitive);
    filter->setSourceModel(fileModel_);
    fileView_->setModel(filter);
    fileView_->setItemDelegate(new CatalogFileDelegate(library_, this));

    // The tab shows the library's own state of the catalog from the start. Told once the tab is
    // connected, which is after construction.
    if (!reload())
    {
        // Falls back to the catalog that was passed in, so the tab is never left empty.
        showCatalog();
        const QString message = lostMessage();
        // The text is captured by value, and with the tab as context the call is dropped if the
        // tab is destroyed before the event loop runs it.
        QTimer::singleShot(0, this, [this, message]() { emit errorMessage(message); });
    }
    setupLayout();

    // Connected only after the first fill, so that showing the catalog does not count as a change.
    connect(descriptionEditor_, &QTextEdit::textChanged, this, &CatalogEditor::onDescriptionChanged);
    connect(fileModel_, &CatalogFileModel::contentChanged, this, &CatalogEditor::contentChanged);
    // The view is set on the filter, so its rows are the filter's and can differ from the model's.
    // Requests therefore pass through the filter instead of going straight to the model.
    connect(fileView_, &CatalogFileView::addItem, filter, &CatalogFileFilter::onAddItem);
    connect(fileView_, &CatalogFileView::removeItem, filter, &CatalogFileFilter::onRemoveItem);
    connect(fileView_, &CatalogFileView::openItem, filter, &CatalogFileFilter::onOpenItem);
    connect(filter, &CatalogFileFilter::addItem, fileModel_, &CatalogFileModel::onAddItem);
    connect(filter, &CatalogFileFilter::removeItem, fileModel_, &CatalogFileModel::onRemoveItem);
    connect(filter, &CatalogFileFilter::openItem, fileModel_, &CatalogFileModel::onOpenItem);
    connect(fileModel_, &CatalogFileModel::openCatalog, this, &CatalogEditor::openCatalog);
    connect(fileModel_, &CatalogFileModel::openComponent, this, &CatalogEditor::openComponent);
    connect(fileModel_, &CatalogFileModel::openBus, this, &CatalogEditor::openBus);
}

CatalogEditor::~CatalogEditor() = default;

VLNV CatalogEditor::getIdentifyingVLNV() const
{
    return getDocumentVLNV();
}

void CatalogEditor::refresh()
{
    // Without a fresh copy the tab keeps the catalog it shows and its unsaved edits.
    if (!reload())
    {
        emit errorMessage(lostMessage());
    }
    else if (isModified())
    {
        // Only a successful reload has replaced the edits, so only then is the unsaved mark
        // cleared.
        setModified(false);
    }
    TabDocument::refresh();
}

void CatalogEditor::setProtection(bool locked)
{
    // Read-only, the description is still selected and copied.
    descriptionEditor_->setReadOnly(locked);
    // The tree is locked in two places, the model and the view's own actions.
    fileModel_->setLocked(locked);
    ActionLock::apply(*fileView_, locked);
    TabDocument::setProtection(locked);
}

VLNV CatalogEditor::getDocumentVLNV() const
{
    return catalog_ ? catalog_->getVlnv() : VLNV();
}

CatalogFileView* CatalogEditor::fileView() const
{
    return fileView_;
}

CatalogFileModel* CatalogEditor::fileModel() const
{
    return fileModel_;
}

// Checks catalog_ directly, since edits are already in it. The result covers the whole list, so
// entries present before the call also make it false.
bool CatalogEditor::validate(QVector<QString>& errorList)
{
    CatalogValidator().findErrorsIn(errorList, catalog_);
    return errorList.isEmpty();
}

bool CatalogEditor::save()
{
    // The library has told what failed; the edits stay marked unsaved.
    if (!library_->writeModelToFile(catalog_))
    {
        return false;
    }
    return TabDocument::save();
}

// The copy becomes the document only once it is written: until then no file holds its VLNV.
bool CatalogEditor::saveAs()
{
    VLNV vlnv;
    QString directory;
    // The dialog fills in vlnv and directory. When it is cancelled, nothing has been touched yet.
    if (!NewObjectDialog::saveAsDialog(parentWidget(), library_, catalog_->getVlnv(), vlnv, directory, tr("Save As")))
    {
        return false;
    }
    auto copy = QSharedPointer<Catalog>::create(*catalog_);
    // The type is set here, before the copy takes the VLNV, so that the copy is a catalog whatever
    // the dialog filled in.
    vlnv.setType(VLNV::CATALOG);
    copy->setVlnv(vlnv);
    if (!library_->writeModelToFile(directory, copy))
    {
        return false;
    }
    catalog_ = copy;
    // Later edits in the tree belong to the copy; the entries under "Unknown" stay.
    fileModel_->rebind(catalog_);
    // Spans, expansion and column widths belong to the view and are set again once the model has
    // been rebound.
    arrangeTree();
    showDocumentName();
    return TabDocument::saveAs();
}

void CatalogEditor::showEvent(QShowEvent* event)
{
    TabDocument::showEvent(event);
    emit helpUrlRequested(QStringLiteral("definitions/catalog.html"));
}

// Showing the catalog fills the box too: only a text the user changed is written.
void CatalogEditor::onDescriptionChanged()
{
    // QTextEdit gives line ends back as a single line feed, so a stored text with CR LF comes back
    // different although nobody typed. A plain comparison of the two texts would take that for an
    // edit.
    const QString description = ShownText::edited(catalog_->getDescription(), descriptionEditor_->toPlainText());
    if (description != catalog_->getDescription())
    {
        catalog_->setDescription(description);
        emit contentChanged();
    }
}

// Returns false, with catalog_ and the widgets untouched, when the library gives no model or one
// that is not a catalog.
bool CatalogEditor::reload()
{
    const auto fresh = library_->getModel(catalog_->getVlnv()).dynamicCast<Catalog>();
    if (!fresh)
    {
        return false;
    }
    // Replaced before the widgets are filled: in a refresh, filling the box runs
    // onDescriptionChanged(), which must compare with the new catalog and not write the new text
    // into the old one.
    catalog_ = fresh;
    showCatalog();
    return true;
}

QString CatalogEditor::lostMessage() const
{
    return tr("The library holds no readable %1 any more; the tab keeps the catalog it shows, with its changes.")
        .arg(catalog_->getVlnv().toString(QStringLiteral(":")));
}

void CatalogEditor::showCatalog()
{
    catalogDisplayer_->setVLNV(catalog_->getVlnv());
    descriptionEditor_->setPlainText(catalog_->getDescription());
    fileModel_->refresh(catalog_);
    arrangeTree();
}

// Must run after the model is filled, since a model reset makes the tree view forget spans and
// expansion. It goes through the view's model, the filter, because setFirstColumnSpanned() counts
// rows there.
void CatalogEditor::arrangeTree()
{
    QAbstractItemModel* model = fileView_->model();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        fileView_->setFirstColumnSpanned(row, QModelIndex(), true);
    }
    fileView_->expandAll();
    // Sized after expanding, so that the entries below the top rows count towards the widths.
    for (int column = 0; column < model->columnCount(); ++column)
    {
        fileView_->resizeColumnToContents(column);
    }
}

void CatalogEditor::showDocumentName()
{
    const VLNV vlnv = catalog_->getVlnv();
    // A catalog named "parts" in version "1.0" gives "parts (1.0)".
    setDocumentName(vlnv.getName() + QStringLiteral(" (") + vlnv.getVersion() + QLatin1Char(')'));
}

void CatalogEditor::setupLayout()
{
    auto* descriptionBox = new QGroupBox(tr("Description"), this);
    auto* descriptionLayout = new QVBoxLayout(descriptionBox);
    descriptionLayout->addWidget(descriptionEditor_);

    auto* filesBox = new QGroupBox(tr("Catalog files"), this);
    auto* filesLayout = new QVBoxLayout(filesBox);
    filesLayout->addWidget(fileView_);

    auto* layout = new QGridLayout(this);
    layout->addWidget(catalogDisplayer_, 0, 0);
    layout->addWidget(descriptionBox, 0, 1);
    // The files box spans both columns, and its row has ten times the stretch of the row above, so
    // extra height goes mostly to the tree.
    layout->addWidget(filesBox, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(1, 10);
}
