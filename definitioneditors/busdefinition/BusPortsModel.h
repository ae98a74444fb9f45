#pragma once

#include <docmodel/common/General.h>
#include <docmodel/common/Qualifier.h>

#include <QAbstractTableModel>
#include <QModelIndexList>
#include <QSharedPointer>
#include <QVector>

#include <vector>

class AbstractionDefinition;
class BusDefinition;
class PortAbstraction;
class WirePort;

// The wire signals of an abstraction definition, one row per signal and interface mode. Edits
// change the rows; only save writes the rows' modes back into the logical ports.
class BusPortsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        MODE,
        PRESENCE,
        DIRECTION,
        WIDTH,
        DEFAULT_VALUE,
        DRIVER,
        QUALIFIER,
        SYSTEM_GROUP,
        DESCRIPTION,
        COLUMN_COUNT
    };

    // One mode of one logical port. Copies get a wire port of their own; moves keep it, so the
    // rows built from a definition share its wire ports until the first save.
    struct SignalRow
    {
        QSharedPointer<PortAbstraction> abstraction;
        General::InterfaceMode mode = General::INTERFACE_MODE_COUNT;
        QSharedPointer<WirePort> wirePort;

        SignalRow();
        SignalRow(QSharedPointer<PortAbstraction> port, General::InterfaceMode mode, QSharedPointer<WirePort> wirePort);
        SignalRow(const SignalRow& other);
        SignalRow(SignalRow&& other) noexcept = default;
        SignalRow& operator=(const SignalRow& other);
        SignalRow& operator=(SignalRow&& other) noexcept = default;

        // Same logical name and mode, and for system rows the same system group.
        bool operator==(const SignalRow& other) const;
    };

    explicit BusPortsModel(QObject* parent = nullptr);

    void setAbsDef(QSharedPointer<AbstractionDefinition> absDef);
    void setBusDef(QSharedPointer<BusDefinition> busDef);
    // Rebuilds the wire part of every logical port that a row refers to from its rows.
    void save();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void addSignal();
    void addSignalOptions(const QModelIndexList& indexes);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void portRenamed(const QString& oldName, const QString& newName);
    void portRemoved(const QString& portName, General::InterfaceMode mode);

private:
    static QString qualifierText(const Qualifier& qualifier);
    static Qualifier::Type qualifierType(const QString& text);
    QString cellText(const SignalRow& row, int column) const;
    void setCellText(SignalRow& row, int column, const QString& text);
    void rename(SignalRow& row, const QString& newName);
    bool hasEqualRow(int row) const;
    bool isReferenced(const PortAbstraction* port) const;
    bool isShared(const PortAbstraction* port) const;
    void removeFromDefinition(const QSharedPointer<PortAbstraction>& port);
    QColor runColour(int row) const;
    void invalidateRuns();
    void announceColours();

    QSharedPointer<AbstractionDefinition> absDef_;
    QSharedPointer<BusDefinition> busDef_;
    std::vector<SignalRow> rows_;
    // Whether each row's signal run is drawn in the alternate colour; built when first asked.
    mutable QVector<bool> alternateRuns_;
    mutable bool runsValid_ = false;
    bool coloursPending_ = false;
};
