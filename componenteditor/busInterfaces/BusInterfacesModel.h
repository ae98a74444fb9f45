#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class BusInterface;
class BusInterfaceValidator;
class Component;
class LibraryInterface;
class ParameterFinder;

// The component's own list of bus interfaces as a table: name, bus and abstraction definitions,
// interface mode and description. Definitions arrive as drops from the library.
class BusInterfacesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        BUS_DEFINITION,
        ABSTRACTION_DEFINITION,
        INTERFACE_MODE,
        DESCRIPTION,
        COLUMN_COUNT
    };

    BusInterfacesModel(LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<BusInterfaceValidator> validator, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~BusInterfacesModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

public slots:
    virtual void onAddItem(const QModelIndex& index);
    virtual void onRemoveItem(const QModelIndex& index);
    virtual void onMoveItem(const QModelIndex& originalPos, const QModelIndex& newPos);

signals:
    void contentChanged();
    void busifAdded(int index);
    void busifRemoved(int index);
    void busIfMoved(int source, int target);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private:
    QVariant displayText(const BusInterface& busInterface, int column) const;
    bool isValidCell(const QSharedPointer<BusInterface>& busInterface, int column) const;
    void releaseReferences(const BusInterface& busInterface);

    LibraryInterface* library_;
    QSharedPointer<Component> component_;
    QSharedPointer<QList<QSharedPointer<BusInterface>>> busInterfaces_;
    QSharedPointer<BusInterfaceValidator> validator_;
    QSharedPointer<ParameterFinder> parameterFinder_;
};
