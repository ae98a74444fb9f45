#pragma once

#include <common/DirListManager.h>

// The component's list of source folders. A folder chosen to be added replaces the listed
// folders inside it and is not added when a listed folder holds it already.
class FileDependencySourceEditor : public DirListManager
{
    Q_OBJECT

public:
    FileDependencySourceEditor(const QString& basePath, const QStringList& sourceDirectories,
        QWidget* parent = nullptr);

    void initialize(const QStringList& items = QStringList()) override;

private slots:
    void addSource();

private:
    QString canonicalPath(const QString& entry) const;

    QString basePath_;
};
