#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

class Component;
class LibraryInterface;

// Records a generated VHDL file in its top component: a file set of its own with default file
// builders for the VHDL file types, and a view with a component instantiation that describe the
// generated entity. Changes the component in memory only.
class VhdlMetadataRecorder : public QObject
{
    Q_OBJECT

public:
    VhdlMetadataRecorder(LibraryInterface* library, QSharedPointer<Component> topComponent, const QString& viewName,
        const QString& entityName, const QString& architectureName);

    // True when the file is recorded; false after an error message.
    bool record(const QString& vhdlFilePath);

signals:
    void noticeMessage(QString noticeMessage);
    void errorMessage(QString errorMessage);

private:
    LibraryInterface* library_;
    QSharedPointer<Component> topComponent_;
    QString viewName_;
    QString entityName_;
    QString architectureName_;
};
