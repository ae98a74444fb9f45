/*
 * Table model of environment variables, one row each, merged from what the plugins ask for and
 * what the user has stored. The constructor adds the plugin rows first, then lets the settings
 * fill in their values or add the user's own rows, and sorts the result. fromPlugin separates the
 * two kinds: flags and setData keep the name and description of a plugin row fixed. Edits stay in
 * variables_ until apply replaces the whole stored group with the rows that have a name.
 */
#include "CvEnvVarModel.h"

#include <pluginhost/IPlugin.h>

#include <QColor>
#include <QSettings>

#include <algorithm>

namespace
{
const QString GROUP = QStringLiteral("CvVariables");
const QString NAMES_KEY = QStringLiteral("CvVariables/variableNames");

QString variableKey(const QString& name, const QString& field)
{
    return GROUP + QLatin1Char('/') + name + QLatin1Char('/') + field;
}
}

CvEnvVarModel::CvEnvVarModel(QSettings& settings, const QList<IPlugin*>& plugins, QObject* parent)
    : QAbstractTableModel(parent)
{
    beginResetModel();
    // This must run before the stored variables are read: a stored name finds its plugin row and
    // sets just its value, so the suffix and description come from the plugin. In the other order
    // the name would appear twice.
    addPluginRequirements(plugins);
    readStoredVariables(settings);
    std::sort(variables_.begin(), variables_.end());
    endResetModel();
}

void CvEnvVarModel::addPluginRequirements(const QList<IPlugin*>& plugins)
{
    QStringList seen;
    for (IPlugin* plugin : plugins)
    {
        for (const IPlugin::ExternalProgramRequirement& requirement : plugin->getProgramRequirements())
        {
            // If two plugins ask for the same name, the first in the list supplies the row.
            if (requirement.name.isEmpty() || seen.contains(requirement.name))
            {
                continue;
            }
            seen.append(requirement.name);
            variables_.append({requirement.name, QString(), requirement.filters, requirement.description, true});
        }
    }
}

// A stored name matching another in any case gives its value to the first row of that name.
void CvEnvVarModel::readStoredVariables(QSettings& settings)
{
    for (const QString& name : settings.value(NAMES_KEY).toStringList())
    {
        // No variable of an empty name is ever stored; its keys would be the group's own.
        if (name.isEmpty())
        {
            continue;
        }
        const QString value = settings.value(variableKey(name, QStringLiteral("value"))).toString();
        const int existing = findName(name);
        if (existing >= 0)
        {
            variables_[existing].value = value;
            continue;
        }
        // No plugin asks for this name, so the row is the user's own, with suffix and description
        // from the settings; this also holds for a variable whose plugin is gone.
        variables_.append({name, value, settings.value(variableKey(name, QStringLiteral("suffix"))).toString(),
            settings.value(variableKey(name, QStringLiteral("description"))).toString(), false});
    }
}

int CvEnvVarModel::findName(const QString& name) const
{
    for (int i = 0; i < variables_.size(); ++i)
    {
        if (variables_.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
        {
            return i;
        }
    }
    return -1;
}

int CvEnvVarModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : variables_.size();
}

int CvEnvVarModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant CvEnvVarModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= variables_.size())
    {
        return QVariant();
    }
    if (role == Qt::BackgroundRole)
    {
        return QColor(index.column() == NAME_COLUMN ? QStringLiteral("LemonChiffon") : QStringLiteral("white"));
    }
    // The table copies cells by their edit role.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
    {
        return QVariant();
    }
    const EnvSetting& variable = variables_.at(index.row());
    switch (index.column())
    {
    case NAME_COLUMN:
        return variable.name;
    case VALUE_COLUMN:
        return variable.value;
    case SUFFIX_COLUMN:
        return variable.fileSuffix;
    case DESCRIPTION_COLUMN:
        return variable.description;
    }
    return QVariant();
}

QVariant CvEnvVarModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case NAME_COLUMN:
        return tr("Name");
    case VALUE_COLUMN:
        return tr("Value");
    case SUFFIX_COLUMN:
        return tr("File Suffix");
    case DESCRIPTION_COLUMN:
        return tr("Description");
    }
    return QVariant();
}

Qt::ItemFlags CvEnvVarModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= variables_.size())
    {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The value can be edited in each row, the name and description in the user's own rows.
    // setData tests fromPlugin again, as it can be called without asking for the flags.
    const bool ownVariable = !variables_.at(index.row()).fromPlugin;
    if (index.column() == VALUE_COLUMN ||
        (ownVariable && (index.column() == NAME_COLUMN || index.column() == DESCRIPTION_COLUMN)))
    {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool CvEnvVarModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= variables_.size())
    {
        return false;
    }
    EnvSetting& variable = variables_[index.row()];
    const QString text = value.toString();
    switch (index.column())
    {
    case NAME_COLUMN:
        // A name already in the table is refused whatever its case, because readStoredVariables
        // would merge the two rows on the next load.
        if (variable.fromPlugin || findName(text) >= 0)
        {
            return false;
        }
        variable.name = text;
        break;
    case VALUE_COLUMN:
        variable.value = text;
        break;
    case SUFFIX_COLUMN:
        if (variable.fromPlugin)
        {
            return false;
        }
        variable.fileSuffix = text;
        break;
    case DESCRIPTION_COLUMN:
        if (variable.fromPlugin)
        {
            return false;
        }
        variable.description = text;
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

void CvEnvVarModel::onAddItem(const QModelIndex& index)
{
    // A valid index inserts above its row: with index row 1 the old row 1 becomes row 2. Without
    // one, the row goes to the end.
    const int row = index.isValid() ? qMin(index.row(), variables_.size()) : variables_.size();
    beginInsertRows(QModelIndex(), row, row);
    variables_.insert(row, EnvSetting());
    endInsertRows();
}

void CvEnvVarModel::onRemoveItem(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= variables_.size())
    {
        return;
    }
    // The list may change only between the begin and end calls, or views and their stored indexes
    // would fall out of step with it.
    beginRemoveRows(QModelIndex(), index.row(), index.row());
    variables_.removeAt(index.row());
    endRemoveRows();
}

bool CvEnvVarModel::containsEmptyNames() const
{
    // apply skips rows without a name, so what was typed into them would be lost.
    for (const EnvSetting& variable : variables_)
    {
        if (variable.name.isEmpty())
        {
            return true;
        }
    }
    return false;
}

QStringList CvEnvVarModel::namesWithKeySeparators() const
{
    QStringList names;
    for (const EnvSetting& variable : variables_)
    {
        // A slash parts groups in QSettings: the name a/b would be stored as
        // CvVariables/a/b/value, inside a group a. Names with a backslash are listed too.
        if (variable.name.contains(QLatin1Char('/')) || variable.name.contains(QLatin1Char('\\')))
        {
            names.append(variable.name);
        }
    }
    return names;
}

void CvEnvVarModel::apply(QSettings& settings) const
{
    // Clears the old group first, so that removed or renamed variables leave no keys behind.
    // NAMES_KEY lies in the same group and has to be written after this.
    settings.remove(GROUP);
    QStringList names;
    for (const EnvSetting& variable : variables_)
    {
        if (variable.name.isEmpty())
        {
            continue;
        }
        settings.setValue(variableKey(variable.name, QStringLiteral("value")), variable.value);
        settings.setValue(variableKey(variable.name, QStringLiteral("suffix")), variable.fileSuffix);
        settings.setValue(variableKey(variable.name, QStringLiteral("description")), variable.description);
        names.append(variable.name);
    }
    // Reading starts from this list, so a variable missing from it would not be loaded even if its
    // keys exist.
    settings.setValue(NAMES_KEY, names);
}
