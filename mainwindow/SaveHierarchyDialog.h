#pragma once

#include "HierarchicalSaveBuildStrategy.h"

#include <QDialog>

class LibraryInterface;
class LibrarySelectorWidget;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

// Shows a document hierarchy with a proposed new VLNV for each document, lets the user uncheck
// documents, edit the VLNVs and choose where the copies go, and saves them in one batch.
class SaveHierarchyDialog : public QDialog
{
    Q_OBJECT

public:
    // The root node stays the caller's.
    SaveHierarchyDialog(QObject* root, LibraryInterface* library, QWidget* parent);

    // 0 for an unchecked item, otherwise 1 plus the counts of its children.
    static int countCheckedItems(QTreeWidgetItem* item);

public slots:
    void accept() override;
    void onSetSaveModeToCurrent(bool enabled);
    void onSetSaveModeToCommonRoot(bool enabled);
    void onSetSaveModeToSingleDirectory(bool enabled);
    void onItemSaved();

signals:
    void errorMessage(const QString& message);

private:
    QLayout* createLocationLayout();

    QTreeWidget* documentSelectionView_;
    QProgressBar* progressBar_;
    LibrarySelectorWidget* directorySelector_;
    LibraryInterface* library_;
    HierarchicalSaveBuildStrategy saveStrategy_;
};
