#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QWidget;

// What the table views say and ask about their CSV files, through the dialog seam.
namespace CsvFileChooser
{
// The given path, else the one the user chooses from the default; empty when cancelled.
QString exportPath(QWidget* parent, const QString& filePath, const QString& defaultPath);
QString importPath(QWidget* parent, const QString& filePath, const QString& defaultPath);

// The reason is the file system's, as a sentence.
void reportUnwritable(QWidget* parent, const QString& path, const QString& reason);
void reportUnreadable(QWidget* parent, const QString& path);

// The titles of the model's columns, each on one line.
QStringList headerOf(const QAbstractItemModel* model);
}
