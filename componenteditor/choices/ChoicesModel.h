/*
 * Declares the table model for choices, with one row for each choice and the columns given by the
 * enum. Edits arrive through setData() or the two slots and act on a list shared with the creator
 * of the model.
 */
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSharedPointer>

class Choice;
class ChoiceValidator;

// The choices of a component: the name of each and its enumerations, edited in the component's
// own list.
class ChoicesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The values are the column numbers, so COLUMN_COUNT has to stay last: columnCount() and the
    // range check in choiceOf() use it as the limit.
    enum Column
    {
        NAME = 0,
        ENUMERATIONS,
        COLUMN_COUNT
    };

    ChoicesModel(QSharedPointer<QList<QSharedPointer<Choice>>> choices, QSharedPointer<ChoiceValidator> validator,
        QObject* parent = nullptr);
    ~ChoicesModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();

private:
    QSharedPointer<Choice> choiceOf(const QModelIndex& index) const;

    // May be null: the model then has no rows, and adding does nothing.
    QSharedPointer<QList<QSharedPointer<Choice>>> choices_;
    // Optional; without it no choice is shown as an error.
    QSharedPointer<ChoiceValidator> validator_;
};
