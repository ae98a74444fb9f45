/*
 * Lets Qt item views edit the identifiers held by a shared View: setData() takes changes to single
 * cells, the two slots take an index to work on whole rows, and the signals report back to the
 * surrounding editor.
 */
#pragma once

#include <QAbstractTableModel>
#include <QSharedPointer>

class View;

// The environment identifiers of a view, their three parts edited apart.
class EnvIdentifiersModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        LANGUAGE = 0,
        TOOL,
        VENDOR_SPECIFIC,
        // Follows the last real column and so equals their number, here 3; a new column has to go
        // above it.
        COLUMN_COUNT
    };

    EnvIdentifiersModel(QSharedPointer<View> view, QObject* parent = nullptr);
    ~EnvIdentifiersModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);

private:
    bool holdsRow(const QModelIndex& index) const;

    // Shared ownership: the view stays alive as long as this model does.
    QSharedPointer<View> view_;
};
