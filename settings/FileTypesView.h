#pragma once

#include <common/EditableTableView.h>

// The file type table: the rows and names of the IP-XACT file types cannot be removed or
// cleared, from the menu or from the keys.
class FileTypesView : public EditableTableView
{
    Q_OBJECT

public:
    explicit FileTypesView(QWidget* parent = nullptr);

    void setImportExportEnabled(bool enabled) override;

    QMenu* createContextMenu(const QPoint& position) override;

protected slots:
    void onRemoveAction() override;
    void onClearAction() override;
    void onCutAction() override;

private:
    bool isIpXactRow(const QModelIndex& index) const;
    bool isProtectedCell(const QModelIndex& index) const;

    QAction addAction_;
    QAction removeAction_;
    QAction clearAction_;
    QAction copyAction_;
    QAction pasteAction_;
    QAction importAction_;
    QAction exportAction_;
    bool importExportEnabled_ = false;
};
