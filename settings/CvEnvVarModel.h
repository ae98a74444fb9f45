#pragma once

#include "EnvSetting.h"

#include <QAbstractTableModel>
#include <QList>

class IPlugin;
class QSettings;

// The user's named variables with those the plug-ins ask for, stored under "CvVariables".
class CvEnvVarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NAME_COLUMN = 0, VALUE_COLUMN, SUFFIX_COLUMN, DESCRIPTION_COLUMN, COLUMN_COUNT };

    CvEnvVarModel(QSettings& settings, const QList<IPlugin*>& plugins, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    bool containsEmptyNames() const;
    // The names the settings file would take apart: "/" and "\" separate its keys, so "a/" and
    // "a" would be stored under one key.
    QStringList namesWithKeySeparators() const;
    // Rewrites the group "CvVariables" with every variable that has a name.
    void apply(QSettings& settings) const;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

private:
    void addPluginRequirements(const QList<IPlugin*>& plugins);
    void readStoredVariables(QSettings& settings);
    int findName(const QString& name) const;

    QList<EnvSetting> variables_;
};
