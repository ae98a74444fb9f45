#pragma once

#include "ListManagerModel.h"

// A list of directories relative to a base path; missing directories show red with a warning icon.
class DirListManagerModel : public ListManagerModel
{
    Q_OBJECT

public:
    DirListManagerModel(const QString& basePath, const QStringList& items = QStringList(),
        QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString basePath_;
};
