#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSharedPointer>

class ApiDefinition;
class ApiFunction;

// The functions of an API definition as private deep copies; an empty list shows one grey
// placeholder row, whose edit creates the first function.
class ApiFunctionModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ApiFunctionModel(QObject* parent = nullptr);

    void readFunctions(QSharedPointer<const ApiDefinition> apiDefinition);
    // Replaces the definition's functions with copies of the model's.
    void writeFunctions(QSharedPointer<ApiDefinition> apiDefinition) const;
    // Null for an invalid index and for the placeholder row.
    QSharedPointer<ApiFunction> functionAt(const QModelIndex& index) const;
    int functionCount() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void renameFunction(const QModelIndex& index, const QString& name);

public slots:
    void remove(const QModelIndex& index);
    // Inserts a function named "function" before the index's row, or appends one.
    void addItem(const QModelIndex& index);
    // Swaps the two functions; an invalid target sends the function to the end.
    void moveItem(const QModelIndex& originalPos, const QModelIndex& newPos);

signals:
    void contentChanged();

private:
    bool holdsFunction(const QModelIndex& index) const;

    QList<QSharedPointer<ApiFunction>> functions_;
};
