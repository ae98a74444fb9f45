#include "FileSelector.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

FileSelector::FileSelector(QSharedPointer<Component> component, QWidget* parent)
    : QComboBox(parent), component_(component)
{
    setEditable(false);
    connectChange();
}

void FileSelector::addFilter(const QString& suffix)
{
    filters_.append(suffix);
    refresh();
}

void FileSelector::clearFilters()
{
    filters_.clear();
    refresh();
}

void FileSelector::refresh()
{
    disconnectChange();
    const QString previous = currentText();
    clear();

    QStringList names;
    if (component_)
    {
        for (const QSharedPointer<FileSet>& fileSet : *component_->getFileSets())
        {
            for (const QSharedPointer<File>& file : *fileSet->getFiles())
            {
                fileSets_.insert(file->name(), fileSet);
                names.append(file->name());
            }
        }
    }

    addItem(QString());
    for (const QString& name : names)
    {
        if (!name.isEmpty() && passesFilters(name))
        {
            addItem(name);
        }
    }
    setCurrentIndex(qMax(0, findText(previous, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    connectChange();
}

void FileSelector::selectFile(const QString& filePath)
{
    disconnectChange();
    setCurrentIndex(qMax(0, findText(filePath, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    connectChange();
}

void FileSelector::onIndexChange(int newIndex)
{
    const QString name = itemText(newIndex);
    emit fileSelected(name, name.isEmpty() ? QSharedPointer<FileSet>() : fileSets_.value(name));
}

bool FileSelector::passesFilters(const QString& fileName) const
{
    return filters_.isEmpty() || filters_.contains(fileName.section(QLatin1Char('.'), -1));
}

void FileSelector::connectChange()
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FileSelector::onIndexChange,
        Qt::UniqueConnection);
}

void FileSelector::disconnectChange()
{
    disconnect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FileSelector::onIndexChange);
}
