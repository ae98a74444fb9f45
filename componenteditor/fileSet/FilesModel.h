/*
 * Declares a table model over the files of one file set, with slots for adding, removing and
 * moving rows and support for dropped files. Its signals let a listener keep a parallel,
 * row-ordered structure in step with the list. The parameter finder is not a constructor argument,
 * so it has to be set before files are removed.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class Component;
class File;
class FileSet;
class LibraryInterface;
class ParameterFinder;

// The files of one file set: name, path, file types and description, edited in the set's own
// list.
class FilesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // NAME is derived from the path and read-only; COLUMN_COUNT must stay last, as it gives the
    // number of columns.
    enum Column { NAME = 0, PATH, TYPES, DESCRIPTION, COLUMN_COUNT };

    FilesModel(LibraryInterface* handler, QSharedPointer<Component> component, QSharedPointer<FileSet> fileSet,
        QObject* parent = nullptr);
    ~FilesModel() override = default;

    // Releasing the references of removed files needs the component's parameters.
    void setParameterFinder(QSharedPointer<ParameterFinder> parameterFinder);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;

public slots:
    void onAddItem(const QModelIndex& index);
    // Adds nothing if the relative path turns out empty or is already listed.
    void onAddItem(const QModelIndex& index, const QString& filePath);
    void onRemoveItem(const QModelIndex& index);
    // A valid new position exchanges the two files, an invalid one moves the file to the end.
    void onMoveItem(const QModelIndex& originalPos, const QModelIndex& newPos);

signals:
    void contentChanged();
    void fileAdded(int index);
    void fileRemoved(int index);
    // Describes taking out one row and inserting it at the target. An exchange of rows that are
    // not neighbours is reported as two such moves, to be applied in order.
    void fileMoved(int source, int target);
    void decreaseReferences(const QString& id);

private:
    bool isValidRow(const QModelIndex& index) const;
    QString xmlPath() const;
    // Expects a row from 0 to the current number of files.
    void insertFile(int row, QSharedPointer<File> file);

    LibraryInterface* handler_;
    QSharedPointer<Component> component_;
    QSharedPointer<FileSet> fileSet_;
    QSharedPointer<QList<QSharedPointer<File>>> files_;
    QSharedPointer<ParameterFinder> parameterFinder_;
};
