#include "FileTypeSelector.h"

#include <QSettings>

FileTypeSelector::FileTypeSelector(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    connectChange();
}

void FileTypeSelector::refresh()
{
    disconnectChange();
    clear();
    QSettings settings;
    settings.beginGroup(QStringLiteral("FileTypes"));
    QStringList types = settings.childGroups();
    settings.endGroup();
    types.sort(Qt::CaseInsensitive);
    addItems(types);
    connectChange();
}

void FileTypeSelector::selectFileType(const QString& fileType)
{
    disconnectChange();
    int index = findText(fileType, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
    {
        addItem(fileType);
        index = count() - 1;
    }
    setCurrentIndex(index);
    connectChange();
}

void FileTypeSelector::onFileChange(const QString& fileType)
{
    emit fileTypeSelected(fileType);
}

void FileTypeSelector::connectChange()
{
    connect(this, &QComboBox::currentTextChanged, this, &FileTypeSelector::onFileChange, Qt::UniqueConnection);
}

void FileTypeSelector::disconnectChange()
{
    disconnect(this, &QComboBox::currentTextChanged, this, &FileTypeSelector::onFileChange);
}
