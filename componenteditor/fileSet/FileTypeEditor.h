#pragma once

#include <common/ListManager.h>

#include <QSharedPointer>

class File;

// The file types of a file, a mandatory list with suggestions while typing.
class FileTypeEditor : public ListManager
{
    Q_OBJECT

public:
    FileTypeEditor(QWidget* parent, QSharedPointer<File> file);
    ~FileTypeEditor() override = default;

    // Whatever items are given, the list shows the file's types.
    void initialize(const QStringList& items = QStringList()) override;
    void refresh();

private:
    QSharedPointer<File> file_;
};
