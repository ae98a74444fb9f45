#pragma once

#include <docmodel/common/VLNV.h>

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class LibraryInterface;
class QWidget;

// One export run: copies documents, the files they refer to and, recursively, the documents
// they depend on into a folder laid out as a library of its own (one folder per VLNV). Every
// target stays inside the chosen folder and no source file is ever replaced.
class DocumentExporter : public QObject
{
    Q_OBJECT

public:
    DocumentExporter(LibraryInterface* library, QWidget* dialogParent, QObject* parent = nullptr);

    // Asks for the target folder and exports the documents; answers false when nothing was asked
    // for or the user cancelled.
    bool exportItems(const QList<VLNV>& vlnvs);

signals:
    void errorMessage(const QString& message);

private:
    void exportDocument(const VLNV& vlnv);
    void copyDependentFiles(const QString& documentPath, const QStringList& files, const QString& vlnvFolder);
    void copyFile(const QString& source, const QString& targetFolder);
    bool isInsideTarget(const QString& path) const;
    bool overwriteAllowed(const QString& fileName);

    LibraryInterface* library_;
    QWidget* dialogParent_;
    QString target_;
    QSet<QString> handled_;
    QList<VLNV> exported_;
    bool yesToAll_ = false;
    bool noToAll_ = false;
};
