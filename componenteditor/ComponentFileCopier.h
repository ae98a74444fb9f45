#pragma once

#include <QSharedPointer>
#include <QString>
#include <QStringList>

class Component;

// Carries the files of a component saved under a new identity to the new folder. A relative name
// that stays below the folder is copied to the same place below it; a name that leads out of the
// component's folder is kept as the absolute path of the original file in the copy; absolute
// names and URLs are left as they are.
class ComponentFileCopier
{
public:
    ComponentFileCopier(const QString& sourceFolder, const QString& targetFolder);

    // Copies the files that the original names; the copy's references are changed where needed.
    // An existing target file is kept. Answers one message for each file that could not be copied.
    QStringList copyFiles(QSharedPointer<const Component> original, QSharedPointer<Component> copy) const;

    // Every file name of every file set, in file set order and then file order.
    static QStringList getComponentFileNames(QSharedPointer<const Component> component);

private:
    // Gives the first file set of the copy that holds the name the new name.
    static void updateFileReference(QSharedPointer<Component> copy, const QString& name, const QString& newName);

    bool isKeptAsWritten(const QString& name) const;
    bool leavesTarget(const QString& name) const;
    // Empty on success, else the message.
    QString copyFile(const QString& sourcePath, const QString& targetPath) const;

    QString sourceFolder_;
    QString targetFolder_;
};
