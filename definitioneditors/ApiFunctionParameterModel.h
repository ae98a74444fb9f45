#pragma once

#include <QAbstractTableModel>
#include <QSharedPointer>

class ApiFunction;
class ApiFunctionParameter;

// The parameters of one API function, edited in place. The COM columns apply only to a
// parameter whose content comes from a COM interface, that is, one with a source.
class ApiFunctionParameterModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        TYPE,
        SOURCE,
        TRANSFER_TYPE,
        COM_DIRECTION,
        DEPENDENT_PARAMETER,
        DESCRIPTION,
        COLUMN_COUNT
    };

    explicit ApiFunctionParameterModel(QObject* parent = nullptr);

    // Null shows no parameters.
    void setFunction(QSharedPointer<ApiFunction> function);
    QSharedPointer<ApiFunction> function() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void onAdd();
    void onAddItem(const QModelIndex& index);
    void onRemove(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    // Moves the parameter to the target's row; an invalid target sends it to the end.
    void onMoveItem(const QModelIndex& originalPos, const QModelIndex& newPos);

signals:
    void contentChanged();

private:
    bool holdsParameter(const QModelIndex& index) const;
    QVariant displayText(const ApiFunctionParameter& parameter, int column) const;
    void store(ApiFunctionParameter& parameter, int column, const QString& text) const;
    void insertParameter(int row);

    QSharedPointer<ApiFunction> function_;
};
