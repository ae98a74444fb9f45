#pragma once

#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QWidget>

// A list of directories with browse and remove buttons; directories below the base path are
// kept relative to it, and persistent entries cannot be removed.
class DirectoryListSelector : public QWidget
{
    Q_OBJECT

public:
    DirectoryListSelector(const QString& basePath, const QStringList& initialDirectories,
        QWidget* parent = nullptr);

    QStringList getDirectories() const;
    void addPersistentDirectory(const QString& directory);

    QListView* view();
    QPushButton* removeButton();

signals:
    void contentChanged();

private slots:
    void addDirectory();
    void removeDirectory();
    void onSelectionChanged();

private:
    bool isListed(const QString& absolutePath) const;
    bool removable(const QModelIndex& index) const;

    QPushButton browseButton_;
    QPushButton removeButton_;
    QListView directoryView_;
    QStringListModel directoryModel_;
    QString basePath_;
    QStringList persistentDirectories_;
};
