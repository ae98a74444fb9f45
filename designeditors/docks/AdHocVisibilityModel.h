#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class AdHocEnabled;
class AdHocVisibilityRule;
class IEditProvider;
class Port;

// The ports of an ad hoc source with their direction and a check box that shows or hides each
// as an ad hoc endpoint, through an undo command.
class AdHocVisibilityModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    AdHocVisibilityModel(QSharedPointer<AdHocVisibilityRule> rule, QObject* parent);

    void setDataSource(AdHocEnabled* source, QSharedPointer<IEditProvider> editProvider);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    // Check boxes, colours and tool tips are read again.
    void updateVisibilities();

private:
    QSharedPointer<Port> portAt(const QModelIndex& index) const;
    QString toolTipFor(const QSharedPointer<Port>& port) const;

    QSharedPointer<AdHocVisibilityRule> rule_;
    QSharedPointer<IEditProvider> editProvider_;
    QSharedPointer<QList<QSharedPointer<Port>>> ports_;
};
