#pragma once

#include <QAbstractTableModel>
#include <QList>

class QSettings;

// The file types of the settings: each type's extensions, the program that opens its files and
// whether the program's own editor does.
class FileTypesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NAME_COLUMN = 0, EXTENSIONS_COLUMN, EXECUTABLE_COLUMN, EDIT_IN_CORVENA_COLUMN, COLUMN_COUNT };

    FileTypesModel(QSettings& settings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Rewrites the group "FileTypes": a type of an empty name has no group and is left out.
    void apply(QSettings& settings) const;

public slots:
    void onAddRow();
    void onRemoveRow(int row);
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

private:
    struct Entry
    {
        QString name;
        bool editInCorvena = false;
        QString extensions;
        QString executable;
    };

    bool acceptsName(const QString& name) const;
    QStringList names() const;

    QList<Entry> entries_;
};
