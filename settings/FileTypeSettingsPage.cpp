/*
 * Puts the file type table and the line of ignored extensions on one page and saves both under the
 * settings group "FileTypes". The table reads and edits the model through a sorting proxy, while
 * adding and removing rows goes from the view to the model directly. apply() lets the model write
 * first and the line edit second.
 */
#include "FileTypeSettingsPage.h"

#include "FileTypesDelegate.h"
#include "FileTypesModel.h"
#include "FileTypesView.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace
{
// This is a plain value beside the groups of the types, so the model, which reads the child groups
// only, does not take it for a file type.
const QString IGNORED_EXTENSIONS_KEY = QStringLiteral("FileTypes/IgnoredExtensions");
}

FileTypeSettingsPage::FileTypeSettingsPage(QSettings& settings, QWidget* parent)
    : SettingsPage(settings, parent),
      model_(new FileTypesModel(settings, this)),
      proxy_(new QSortFilterProxyModel(this)),
      view_(new FileTypesView(this)),
      ignoredExtensionsEdit_(new QLineEdit(settings.value(IGNORED_EXTENSIONS_KEY).toString(), this))
{
    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setItemDelegate(new FileTypesDelegate(view_));
    view_->setSortingEnabled(true);
    // Only the proxy sorts; the model keeps its own order, so a row number of the view need not be
    // that of the model.
    view_->sortByColumn(FileTypesModel::NAME_COLUMN, Qt::AscendingOrder);

    ignoredExtensionsEdit_->setToolTip(tr("Specify all file extensions that should be ignored in file dependency "
        "analysis. Multiple values can be given separated by a semi-colon e.g. \"jpg;png\"."));

    auto* typeGroup = new QGroupBox(tr("File types"), this);
    auto* typeLayout = new QVBoxLayout(typeGroup);
    typeLayout->addWidget(view_);
    auto* ignoredLayout = new QFormLayout();
    ignoredLayout->addRow(tr("Ignored extensions:"), ignoredExtensionsEdit_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(typeGroup, 1);
    layout->addLayout(ignoredLayout);

    // The view hands over indexes of the model itself, not of the proxy.
    connect(view_, &FileTypesView::addItem, model_, &FileTypesModel::onAddItem);
    connect(view_, &FileTypesView::removeItem, model_, &FileTypesModel::onRemoveItem);
}

void FileTypeSettingsPage::apply()
{
    // The model's store removes the whole group, the ignored extensions with it.
    model_->apply(settings());
    settings().setValue(IGNORED_EXTENSIONS_KEY, ignoredExtensionsEdit_->text());
}
