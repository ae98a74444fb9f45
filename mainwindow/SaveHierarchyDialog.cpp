/*
 * Runs a hierarchical save from one dialog: the strategy builds the tree from the root document,
 * the user adjusts it, and accept() hands the same tree back to the strategy to save. The radio
 * buttons set the strategy's mode and, by enabling or disabling the directory selector, also
 * decide whether accept() demands and passes on a folder. While the batch runs, the strategy's
 * signals move the progress bar and carry errors out to the dialog's listeners.
 */
#include "SaveHierarchyDialog.h"

#include "SaveHierarchyDelegate.h"

#include <common/LibrarySelectorWidget.h>
#include <common/UserDialogs.h>
#include <docmodel/common/LibraryInterface.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

SaveHierarchyDialog::SaveHierarchyDialog(QObject* root, LibraryInterface* library, QWidget* parent)
    : QDialog(parent),
      documentSelectionView_(new QTreeWidget(this)),
      progressBar_(new QProgressBar(this)),
      directorySelector_(new LibrarySelectorWidget(this)),
      library_(library),
      saveStrategy_(this, library)
{
    setWindowTitle(tr("Save hierarchy"));

    // The tree owns the item from here on. It has to be in the tree before expandAll(), which
    // opens only what is already there.
    documentSelectionView_->addTopLevelItem(saveStrategy_.createItem(root));
    documentSelectionView_->setColumnCount(2);
    documentSelectionView_->expandAll();
    documentSelectionView_->setAlternatingRowColors(true);
    // A view does not take ownership of its delegate, so the dialog is made its parent.
    documentSelectionView_->setItemDelegate(new SaveHierarchyDelegate(this, library));
    documentSelectionView_->setHeaderLabels({tr("VLNV hierarchy"), tr("Save As")});
    documentSelectionView_->setColumnWidth(0, 400);

    directorySelector_->setEnabled(false);
    resize(800, 600);

    auto documentGroup = new QGroupBox(tr("Select documents to save"), this);
    auto documentLayout = new QVBoxLayout(documentGroup);
    documentLayout->addWidget(documentSelectionView_);

    auto locationGroup = new QGroupBox(tr("Select save location"), this);
    locationGroup->setLayout(createLocationLayout());

    progressBar_->setAlignment(Qt::AlignCenter);
    progressBar_->setMinimum(0);
    progressBar_->setValue(0);

    auto buttons = new QDialogButtonBox(Qt::Horizontal, this);
    buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(documentGroup);
    layout->addWidget(locationGroup);
    layout->addWidget(progressBar_);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &SaveHierarchyDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SaveHierarchyDialog::reject);
    connect(&saveStrategy_, &HierarchicalSaveBuildStrategy::itemSaved, this, &SaveHierarchyDialog::onItemSaved);
    // Signal to signal: the dialog shows no errors itself, so its creator must connect to
    // errorMessage before the save starts.
    connect(&saveStrategy_, &HierarchicalSaveBuildStrategy::errorMessage, this, &SaveHierarchyDialog::errorMessage);
}

QLayout* SaveHierarchyDialog::createLocationLayout()
{
    auto current = new QRadioButton(tr("Save in original directories."), this);
    auto commonRoot = new QRadioButton(tr("Save in subdirectories under a given root directory."), this);
    auto singleDirectory = new QRadioButton(tr("Save all in one directory."), this);
    // Checked before the connections are made, so no slot runs for it; the constructor disables
    // the selector to match.
    current->setChecked(true);

    // The selector is enabled exactly while one of the other two modes is chosen, and accept()
    // reads the enabled state as meaning that a folder is needed.
    connect(current, &QRadioButton::toggled, directorySelector_, &QWidget::setDisabled);
    connect(current, &QRadioButton::toggled, this, &SaveHierarchyDialog::onSetSaveModeToCurrent);
    connect(commonRoot, &QRadioButton::toggled, this, &SaveHierarchyDialog::onSetSaveModeToCommonRoot);
    connect(singleDirectory, &QRadioButton::toggled, this, &SaveHierarchyDialog::onSetSaveModeToSingleDirectory);

    auto layout = new QVBoxLayout();
    layout->addWidget(current);
    layout->addWidget(commonRoot);
    layout->addWidget(singleDirectory);
    layout->addWidget(directorySelector_);
    return layout;
}

// An unchecked item ends its branch, in line with SaveAsItem, which unchecks the whole subtree. A
// checked root with two checked leaves and one unchecked child that has two children gives 1 + 1 +
// 1 + 0 = 3.
int SaveHierarchyDialog::countCheckedItems(QTreeWidgetItem* item)
{
    if (!item || item->checkState(1) != Qt::Checked)
    {
        return 0;
    }
    int count = 1;
    for (int i = 0; i < item->childCount(); ++i)
    {
        count += countCheckedItems(item->child(i));
    }
    return count;
}

void SaveHierarchyDialog::accept()
{
    // Without a folder the copies would land below the file system's root.
    if (directorySelector_->isEnabled() && directorySelector_->getPath().trimmed().isEmpty())
    {
        UserDialogs::warning(this, QApplication::applicationName(), tr("Choose the folder to save the documents in."));
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTreeWidgetItem* top = documentSelectionView_->topLevelItem(0);
    // Counted at this point because the user may have changed the check boxes until now. The bar
    // must be reset before saveItem(), during which onItemSaved() advances it.
    progressBar_->setMaximum(countCheckedItems(top));
    progressBar_->setValue(0);
    if (directorySelector_->isEnabled())
    {
        saveStrategy_.setSavePath(directorySelector_->getPath());
    }

    // The whole hierarchy is saved between one beginSave() and one endSave(), so the library gets
    // it as a single batch.
    library_->beginSave();
    saveStrategy_.saveItem(top);
    library_->endSave();

    // Errors reported during the batch do not keep the dialog open.
    QDialog::accept();
    QApplication::restoreOverrideCursor();
}

// A switch of radio buttons sends toggled twice, with false from the old button and true from the
// new one. The three mode slots act on true only, so the order of the two does not matter.
void SaveHierarchyDialog::onSetSaveModeToCurrent(bool enabled)
{
    if (enabled)
    {
        saveStrategy_.setSaveMode(HierarchicalSaveBuildStrategy::CURRENT);
    }
}

void SaveHierarchyDialog::onSetSaveModeToCommonRoot(bool enabled)
{
    if (enabled)
    {
        saveStrategy_.setSaveMode(HierarchicalSaveBuildStrategy::COMMON_ROOT);
    }
}

void SaveHierarchyDialog::onSetSaveModeToSingleDirectory(bool enabled)
{
    if (enabled)
    {
        saveStrategy_.setSaveMode(HierarchicalSaveBuildStrategy::SINGLE_DIRECTORY);
    }
}

// One step for each itemSaved: with three checked items the maximum is 3 and the third signal
// fills the bar.
void SaveHierarchyDialog::onItemSaved()
{
    progressBar_->setValue(progressBar_->value() + 1);
}
