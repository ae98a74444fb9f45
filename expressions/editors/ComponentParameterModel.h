#pragma once

#include "ParameterizableTable.h"
#include "ReferencingTableModel.h"

#include <QStringList>

// The completion list of every parameter a finder knows: name, evaluated value and id. The rows
// follow the names ignoring case, as the completer's search needs.
class ComponentParameterModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    explicit ComponentParameterModel(QSharedPointer<ParameterFinder> parameterFinder, QObject* parent = nullptr);
    ~ComponentParameterModel() override = default;

    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

public slots:
    // Reads the finder's parameters again.
    void resetParameterModel();

protected:
    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

private:
    const QStringList& sortedIds() const;

    QSharedPointer<ParameterFinder> parameterFinder_;
    mutable QStringList sortedIds_;
    mutable bool idsRead_ = false;
};
