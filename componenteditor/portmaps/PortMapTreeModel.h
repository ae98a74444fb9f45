#pragma once

#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>
#include <expressions/editors/ParameterizableTable.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QStringList>

class AbstractionDefinition;
class BusInterface;
class Component;
class ExpressionFormatter;
class ExpressionParser;
class LibraryInterface;
class ParameterFinder;
class PortAbstraction;
class PortMap;
class PortMapCellChecker;
class PortMapValidator;

// The port maps of a bus interface under the logical ports they map: the definition's ports in
// the interface mode, then the names only port maps give, then "Unknown" for port maps naming no
// logical port. Edits change the bus interface's own port maps in place.
class PortMapTreeModel : public QAbstractItemModel, public ParameterizableTable
{
    Q_OBJECT

public:
    enum Column
    {
        LOGICAL_PORT = 0,
        LOGICAL_LEFT,
        LOGICAL_RIGHT,
        REQUIREMENT,
        PHYSICAL_PORT,
        PHYSICAL_LEFT,
        PHYSICAL_RIGHT,
        INVERT,
        TIEOFF,
        COLUMN_COUNT
    };

    // Whether the definition has the row's logical port in the mode; empty without a definition.
    static constexpr int LOGICAL_PORT_IN_DEFINITION_ROLE = Qt::UserRole + 1;

    PortMapTreeModel(QSharedPointer<BusInterface> busInterface, QSharedPointer<Component> component,
        LibraryInterface* library, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<PortMapValidator> portMapValidator, QObject* parent = nullptr);
    ~PortMapTreeModel() override;

    void setAbstractionDefinition(const VLNV& abstractionVLNV, General::InterfaceMode mode);
    void refresh();

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;

    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

    // Whether the index stands for a logical port row rather than a port map.
    bool isLogicalPortIndex(const QModelIndex& index) const;

public slots:
    void onAddPortMap(const QModelIndex& itemIndex);
    void onRemovePort(const QModelIndex& itemIndex);
    void onRemoveAllChildItemsFrom(const QModelIndex& itemIndex);
    void onRemoveAllPortMappings();
    void onAddConnectedPortMap(QSharedPointer<PortMap> newPortMap);

signals:
    void contentChanged();
    void portConnected(const QString& portName);
    void portDisconnected(const QString& portName);

private:
    struct Entry
    {
        QSharedPointer<PortAbstraction> logicalPort;
        QList<QSharedPointer<PortMap>> portMaps;
    };

    // The entry row and, on a child row, the port map an index stands for.
    struct Cell
    {
        int entryRow = -1;
        QSharedPointer<PortMap> portMap;
        bool isChild = false;
    };

    bool resolve(const QModelIndex& index, Cell& cell) const;
    QSharedPointer<QList<QSharedPointer<PortMap>>> busPortMaps() const;
    void reindex();

    // The port map a cell works on: the child's, or a top row's only one.
    QSharedPointer<PortMap> cellPortMap(const Cell& cell) const;
    QString logicalName(const Cell& cell) const;
    QString physicalDisplayText(const Cell& cell) const;
    QString rawValue(const Cell& cell, int column) const;
    QVariant displayValue(const Cell& cell, int column) const;
    QVariant backgroundFor(const Cell& cell, int column) const;
    bool isValidCell(const Cell& cell, int column) const;
    PortMapCellChecker cellChecker() const;
    bool hasLogicalPortInMode(const QString& logicalName) const;

    bool setTopLevelData(const QModelIndex& index, const Cell& cell, const QString& text);
    bool setChildData(const QModelIndex& index, const Cell& cell, const QString& text);
    void renameLogicalPort(const QModelIndex& index, const Cell& cell, const QString& name);
    void setLogicalRange(const Cell& cell, int column, const QString& text);
    bool setPhysicalPort(const Cell& cell, int column, const QString& text);

    void insertPortMap(int entryRow, QSharedPointer<PortMap> portMap);
    void emitRowChanged(int entryRow);

    QSharedPointer<BusInterface> busInterface_;
    QSharedPointer<Component> component_;
    LibraryInterface* library_;
    QSharedPointer<ExpressionFormatter> formatter_;
    QSharedPointer<PortMapValidator> validator_;
    QSharedPointer<AbstractionDefinition> definition_;
    General::InterfaceMode mode_ = General::MASTER;

    QList<Entry> entries_;
    // Lookups of the internal pointers: logical port to its row, port map to its parent's row.
    QHash<const void*, int> logicalRows_;
    QHash<const void*, int> portMapRows_;
};
