#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class Component;
class FileSet;
class FilesModel;
class FilesView;
class LibraryInterface;

// The file list of a file set page, with files added by browsing, dropping or as empty rows.
class FilesEditor : public QGroupBox
{
    Q_OBJECT

public:
    FilesEditor(QSharedPointer<Component> component, QSharedPointer<FileSet> fileSet, LibraryInterface* handler,
        QWidget* parent = nullptr, const QString& title = tr("Files"));
    ~FilesEditor() override = default;

    FilesView* view() const;
    FilesModel* model() const;

public slots:
    void refresh();

signals:
    void contentChanged();
    void fileAdded(int index);
    void fileRemoved(int index);
    void fileMoved(int source, int target);

private slots:
    void onAddFiles();

private:
    QSharedPointer<Component> component_;
    LibraryInterface* handler_;
    FilesView* view_;
    FilesModel* model_;
};
