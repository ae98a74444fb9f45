#pragma once

#include <common/ListManagerModel.h>

#include <QSharedPointer>

class Component;

// The file sets an instantiation names: red where the component has no file set of that name.
class FileSetRefModel : public ListManagerModel
{
    Q_OBJECT

public:
    FileSetRefModel(QSharedPointer<Component> component, const QStringList& items = QStringList(),
        QObject* parent = nullptr);
    ~FileSetRefModel() override = default;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QSharedPointer<Component> component_;
};
