#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;
class File;
class FileSet;

// One row of the file dependency tree: the root, a source folder, a location outside the
// component, or a file. Owns its children.
class FileDependencyItem : public QObject
{
public:
    enum ItemStatus
    {
        STATUS_UNKNOWN = 0,
        STATUS_OK,
        STATUS_CHANGED,
        STATUS_DEPENDENCIES_CHANGED
    };

    enum ItemType
    {
        ITEM_TYPE_ROOT = 0,
        ITEM_TYPE_FOLDER,
        ITEM_TYPE_EXTERNAL_LOCATION,
        ITEM_TYPE_UNKNOWN_LOCATION,
        ITEM_TYPE_FILE
    };

    // The path of the row that takes the files no folder or location takes.
    static const QString UNKNOWN_LOCATION;

    // A root item.
    FileDependencyItem();
    FileDependencyItem(FileDependencyItem* parent, QSharedPointer<Component> component, ItemType type,
        const QString& path, const QString& fileType = QString(),
        const QList<QSharedPointer<File>>& files = QList<QSharedPointer<File>>());
    ~FileDependencyItem() override;

    // A new file row, kept in ascending order of the children's paths.
    FileDependencyItem* addFile(QSharedPointer<Component> component, const QString& path, const QString& fileType,
        const QList<QSharedPointer<File>>& files);
    // A new folder row below the root, in ascending order among the folders.
    FileDependencyItem* addFolder(QSharedPointer<Component> component, const QString& path);
    // A new location row: the unknown location last, an external one before it.
    FileDependencyItem* addLocation(QSharedPointer<Component> component, const QString& path);

    // Takes a child out without deleting it.
    void takeChild(FileDependencyItem* child);
    // Puts a child taken from elsewhere in its place by path.
    void insertChild(FileDependencyItem* child);
    // The row a child of the given path would take.
    int insertionRow(const QString& path) const;

    FileDependencyItem* getParent() const;
    int getChildCount() const;
    FileDependencyItem* getChild(int row) const;
    const QList<FileDependencyItem*>& getChildren() const;
    int getRow() const;

    ItemType getType() const;
    bool isFolder() const;
    bool isFile() const;
    bool isLocation() const;
    // A folder, or a file of a folder: the rows whose file sets and status are shown.
    bool isTracked() const;

    int getStatus() const;
    void setStatus(int status);
    // Status of a folder from its files: dependencies changed over changed over unchanged.
    void updateFolderStatus();

    const QString& getPath() const;
    void setPath(const QString& path);
    // The text of the "Path" column.
    QString getDisplayPath() const;
    // The location prefix of a path below a location ("$folder$"), empty when there is none.
    static QString locationOf(const QString& path);
    // The path without its location prefix and the "/" after it.
    static QString withoutLocation(const QString& path);

    const QString& getFileType() const;
    // The types of the row's files in order without repeats, else the scanned type.
    QStringList getFileTypes() const;

    const QList<QSharedPointer<File>>& getFiles() const;
    void setFiles(const QList<QSharedPointer<File>>& files);
    // Every file of the component's file sets whose name is the row's path.
    void refreshFiles();

    // The component's file sets that hold one of the row's files; for a folder or location, the
    // sets every child shares.
    QList<QSharedPointer<FileSet>> getFileSets() const;
    // Whether a child belongs to a file set that not every child belongs to.
    bool hasUnsharedChildFileSets() const;
    // Puts the row's file, or each child's, into exactly the given sets; keepOthers keeps each
    // child's sets that not all children share.
    void setFileSets(const QList<QSharedPointer<FileSet>>& fileSets, bool keepOthers);

private:
    void setFileSetsOfFile(const QList<QSharedPointer<FileSet>>& fileSets);

    FileDependencyItem* parent_ = nullptr;
    int status_ = STATUS_UNKNOWN;
    ItemType type_ = ITEM_TYPE_ROOT;
    QSharedPointer<Component> component_;
    QString path_;
    QString fileType_;
    QList<QSharedPointer<File>> files_;
    QList<FileDependencyItem*> children_;
};
