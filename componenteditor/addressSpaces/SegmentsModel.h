/*
 * Declares a table model that shows segments as rows and lets the user add, remove, copy, paste
 * and edit them. Cells may hold expressions, so the model also answers questions about parameter
 * references per row and per cell, which the overrides of its two bases provide. Edits reach
 * listeners through signals: a general one for any content and separate ones for single segments.
 * moc needs the QObject-derived base to stay first in the inheritance list.
 */
#pragma once

#include <docmodel/component/Segment.h>
#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <QList>
#include <QMetaType>
#include <QModelIndexList>
#include <QSharedPointer>

#include <optional>

class AddressSpace;
class ExpressionFormatter;

// The segments of an address space, one row each, edited in the space's own list.
class SegmentsModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    enum Column
    {
        // Numbering runs from 0 to 4, which makes COLUMN_COUNT 5. A new column belongs before
        // COLUMN_COUNT, and one put in the middle shifts the numbers after it.
        NAME = 0,
        OFFSET,
        RANGE,
        IS_PRESENT,
        DESCRIPTION,
        COLUMN_COUNT
    };

    SegmentsModel(QSharedPointer<AddressSpace> addressSpace, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QObject* parent = nullptr);
    ~SegmentsModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A cleared expression first releases the references it held.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

    // Static, so the type can be asked for without a model at hand.
    static QString segmentMimeType();

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void onCopyRows(const QModelIndexList& indexList);
    void onPasteRows();

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void segmentAdded(QSharedPointer<Segment> segment);
    // Removal and renaming pass names instead of the segment, so a listener has to find its own
    // entry by name; a rename brings the old name for that look-up.
    void segmentRemoved(const QString& segmentName);
    void segmentRenamed(const QString& oldName, const QString& newName);
    void segmentChanged(QSharedPointer<Segment> segment);

protected:
    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

private:
    bool isValidRow(const QModelIndex& index) const;
    // One past the highest last address of the segments, as "'h" and upper-case hexadecimal.
    // None when the highest segment reaches the top of the address space.
    std::optional<QString> nextOffset() const;
    quint64 evaluated(const QString& expression) const;

    QSharedPointer<AddressSpace> addressSpace_;
    QSharedPointer<QList<QSharedPointer<Segment>>> segments_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
};

// Lets a QVariant carry the shared pointer. The macro has to stand outside any class or namespace.
Q_DECLARE_METATYPE(QSharedPointer<Segment>)
