/*
 * Settles which CSV file a table view works on, reports files that cannot be opened, and collects
 * the column titles for a header line. A path given by the caller is answered as it is, without a
 * dialog.
 */
#include "CsvFileChooser.h"

#include "UserDialogs.h"

#include <QAbstractItemModel>
#include <QObject>

namespace CsvFileChooser
{
QString exportPath(QWidget* parent, const QString& filePath, const QString& defaultPath)
{
    if (!filePath.isEmpty())
    {
        return filePath;
    }
    return UserDialogs::instance().saveFileName(parent, QObject::tr("Set name and location for csv-file"),
        defaultPath, QObject::tr("csv-files (*.csv)"));
}

QString importPath(QWidget* parent, const QString& filePath, const QString& defaultPath)
{
    if (!filePath.isEmpty())
    {
        return filePath;
    }
    return UserDialogs::instance().openFileName(parent, QObject::tr("Open file"), defaultPath,
        QObject::tr("csv-files (*.csv)"));
}

void reportUnwritable(QWidget* parent, const QString& path, const QString& reason)
{
    // The reason is added after arg(), so a percent sign in it is not taken for a placeholder.
    UserDialogs::critical(parent, QObject::tr("Error opening file"),
        QObject::tr("Could not open file %1 for writing").arg(path) + QStringLiteral(". ") + reason);
}

void reportUnreadable(QWidget* parent, const QString& path)
{
    UserDialogs::critical(parent, QObject::tr("Error opening file"),
        QObject::tr("Could not open file %1 for reading").arg(path));
}

QStringList headerOf(const QAbstractItemModel* model)
{
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
    {
        // Line breaks and runs of spaces become single spaces: a title of two lines, "Bit" and
        // "width", becomes "Bit width".
        titles.append(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().simplified());
    }
    return titles;
}
}
