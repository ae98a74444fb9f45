/*
 * Combines the file table, its model and its delegate in a group box and wires them together. The
 * view's requests to add, remove and move rows go directly to the model, except that browsing
 * first passes through a file dialog here. The model's change signals are forwarded to the owner
 * of this editor. The parameter finder and decreaseReferences are not handled here and are reached
 * through model().
 */
#include "FilesEditor.h"

#include "FilesDelegate.h"
#include "FilesModel.h"
#include "FilesView.h"

#include <common/UserDialogs.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QVBoxLayout>

FilesEditor::FilesEditor(QSharedPointer<Component> component, QSharedPointer<FileSet> fileSet,
    LibraryInterface* handler, QWidget* parent, const QString& title) :
    QGroupBox(title, parent),
    component_(component),
    handler_(handler),
    view_(new FilesView(handler, component, this)),
    model_(new FilesModel(handler, component, fileSet, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);

    // The view works on the model without a proxy, so the indexes it sends are the model's own
    // rows.
    view_->setModel(model_);
    view_->setAlternatingRowColors(false);
    view_->setAcceptDrops(true);
    view_->setDropIndicatorShown(true);
    view_->setImportExportEnabled(true);
    view_->setSortingEnabled(false);
    view_->setItemsDraggable(true);
    // A view does not take ownership of its delegate, so the editor is made its parent.
    view_->setItemDelegate(new FilesDelegate(this));

    const auto unique = Qt::UniqueConnection;
    connect(view_, &FilesView::addItemByBrowsing, this, &FilesEditor::onAddFiles, unique);
    // onAddItem() is overloaded, so the variant that adds an empty row has to be named.
    connect(view_, &FilesView::addItem, model_, qOverload<const QModelIndex&>(&FilesModel::onAddItem), unique);
    connect(view_, &FilesView::removeItem, model_, &FilesModel::onRemoveItem, unique);
    connect(view_, &FilesView::moveItem, model_, &FilesModel::onMoveItem, unique);
    connect(model_, &FilesModel::contentChanged, this, &FilesEditor::contentChanged, unique);
    connect(model_, &FilesModel::fileAdded, this, &FilesEditor::fileAdded, unique);
    connect(model_, &FilesModel::fileRemoved, this, &FilesEditor::fileRemoved, unique);
    connect(model_, &FilesModel::fileMoved, this, &FilesEditor::fileMoved, unique);
}

FilesView* FilesEditor::view() const
{
    return view_;
}

FilesModel* FilesEditor::model() const
{
    return model_;
}

void FilesEditor::refresh()
{
    view_->update();
}

void FilesEditor::onAddFiles()
{
    const QString start = handler_ ? handler_->getPath(component_->getVlnv()) : QString();
    const QStringList chosen =
        UserDialogs::instance().openFileNames(this, tr("Select files to add."), start, QString());
    for (const QString& path : chosen)
    {
        // No index means append, so the files keep the order of the selection; the model skips
        // those it already lists.
        model_->onAddItem(QModelIndex(), path);
    }
}
