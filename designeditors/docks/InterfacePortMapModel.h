#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class ActiveInterface;
class ComponentParameterFinder;
class ConnectionEndpoint;
class ExpressionParser;
class LibraryInterface;

// The port maps of the shown bus endpoint, with a check box per physical port that leaves the
// port out of the interconnections using the interface. The exclusions change the design directly.
class InterfacePortMapModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct PortMapRow
    {
        QString logicalName;
        bool logicalValid = false;
        QString physicalName;
        QString physicalText;
        bool physicalValid = false;
        bool excluded = false;
    };

    InterfacePortMapModel(LibraryInterface* library, QObject* parent);
    ~InterfacePortMapModel() override;

    void setInterface(ConnectionEndpoint* endpoint, QList<QSharedPointer<ActiveInterface>> activeInterfaces);
    void setLocked(bool locked);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    bool isExcluded(const QString& portName) const;

signals:
    void contentChanged();

private:
    void onEndpointDestroyed();
    void buildRows();
    bool offersExclusions() const;

    LibraryInterface* library_;
    QList<PortMapRow> rows_;
    QSharedPointer<ComponentParameterFinder> componentFinder_;
    QSharedPointer<ExpressionParser> parser_;
    QList<QSharedPointer<ActiveInterface>> activeInterfaces_;
    // Not owned; forgotten with its rows when the endpoint goes away.
    ConnectionEndpoint* endpoint_ = nullptr;
    bool hierarchical_ = false;
    bool locked_ = true;
};
