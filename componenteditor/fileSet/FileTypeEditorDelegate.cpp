/*
 * Supplies type names for completion, taken from the child groups of "FileTypes" in the settings.
 */
#include "FileTypeEditorDelegate.h"

#include <docmodel/common/FileTypes.h>

#include <QSettings>

FileTypeEditorDelegate::FileTypeEditorDelegate(QObject* parent) : SuggestingLineDelegate(parent)
{
}

QStringList FileTypeEditorDelegate::fileTypeSuggestions()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("FileTypes"));
    QStringList types = settings.childGroups();
    settings.endGroup();
    // The two sources are not merged: a single configured type is enough to leave out all the
    // standard names.
    if (types.isEmpty())
    {
        for (const char* name : FileTypes::FILE_TYPE_NAMES)
        {
            types.append(QString::fromLatin1(name));
        }
    }
    return types;
}

QStringList FileTypeEditorDelegate::suggestions() const
{
    return fileTypeSuggestions();
}
