#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class ComponentItem;
class DesignConfiguration;
class DesignWidget;
class IEditProvider;
class ViewConfiguration;

// The instances of the design open in a tab with the active view that the design configuration
// gives each. Follows the diagram's instances and writes every pick into the configuration, with
// an undo record on the tab's history.
class ActiveViewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ActiveViewModel(QObject* parent);

    // Lists the tab's instances; nothing is listed or followed without a configuration.
    void setDesign(DesignWidget* designWidget, QSharedPointer<DesignConfiguration> configuration);
    void clear();
    bool hasConfiguration() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Role 256 of the view column: the view names of the instance's component.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Records the pick on the tab's history without running it, then applies it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void renameInstance(const QString& newName, const QString& oldName);
    void removeInstance(ComponentItem* diaComp);
    // Undo and redo of a pick come back here.
    void setActiveView(const QString& instanceName, const QString& viewName);
    void addInstance(ComponentItem* diaComp);

private:
    struct InstanceViewPair
    {
        QString instanceName;
        QString viewName;
    };

    // The view configurations an item had when it left the diagram, for its return by undo.
    struct RemovedViews
    {
        QPointer<ComponentItem> item;
        QList<QSharedPointer<ViewConfiguration>> views;
    };

    int rowOf(const QString& instanceName) const;
    void storeView(const QString& instanceName, const QString& viewName, bool appendEmpty);
    void connectItem(ComponentItem* item);
    QList<QSharedPointer<ViewConfiguration>> takeRemovedViews(ComponentItem* item);

    QPointer<DesignWidget> designWidget_;
    QList<InstanceViewPair> rows_;
    QSharedPointer<DesignConfiguration> configuration_;
    QList<ComponentItem*> instances_;
    QSharedPointer<IEditProvider> editProvider_;
    QList<RemovedViews> removedViews_;
};
