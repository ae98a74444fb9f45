#pragma once

#include <QAbstractListModel>
#include <QSharedPointer>

class Component;

// The names of a component's views in list order, marked when hierarchical, red when empty or
// shared by another view.
class ViewListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ViewListModel(QObject* parent = nullptr);
    ~ViewListModel() override = default;

    void setComponent(QSharedPointer<Component> component);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    void addView();
    void removeView(const QModelIndex& index);

private:
    QSharedPointer<Component> component_;
};
