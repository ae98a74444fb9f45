#pragma once

#include <common/EditableTableView.h>

#include <QSharedPointer>

class Component;
class LibraryInterface;

// The file list's table view, with files added by browsing as well.
class FilesView : public EditableTableView
{
    Q_OBJECT

public:
    FilesView(LibraryInterface* handler, QSharedPointer<Component> component, QWidget* parent = nullptr);
    ~FilesView() override = default;

    void setImportExportEnabled(bool enabled) override;
    // Without "Cut" and the element copy actions.
    QMenu* createContextMenu(const QPoint& position) override;

signals:
    void addItemByBrowsing();

private:
    LibraryInterface* handler_;
    QSharedPointer<Component> component_;
    QAction addFilesAction_;
    bool importExport_ = false;
};
