/*
 * Replaces the list's plain add action with a folder dialog and keeps the listed folders free of
 * nesting when one is added. Entries are stored relative to the base path but compared as
 * canonical paths, so different spellings of one folder match.
 */
#include "FileDependencySourceEditor.h"

#include <common/EditableListView.h>
#include <common/ListManagerModel.h>
#include <common/UserDialogs.h>
#include <docmodel/common/General.h>

#include <QFileInfo>

namespace
{
QString withSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// Whole path components: rtl2 is not inside rtl.
bool isInside(const QString& path, const QString& folder)
{
    return !path.isEmpty() && !folder.isEmpty() && (path == folder || path.startsWith(withSlash(folder)));
}
}

// withSlash runs twice because basePath_ is not yet set when the base class constructor needs the
// path.
FileDependencySourceEditor::FileDependencySourceEditor(const QString& basePath, const QStringList& sourceDirectories,
    QWidget* parent)
    : DirListManager(tr("File set source directories"), withSlash(basePath), parent), basePath_(withSlash(basePath))
{
    initialize(sourceDirectories);
}

void FileDependencySourceEditor::initialize(const QStringList& items)
{
    DirListManager::initialize(items);
    // The view's add request must reach addSource alone, or the model would also add an item of
    // its own.
    disconnect(view(), &EditableListView::addItem, model(), &ListManagerModel::addItem);
    connect(view(), &EditableListView::addItem, this, &FileDependencySourceEditor::addSource, Qt::UniqueConnection);
}

void FileDependencySourceEditor::addSource()
{
    const QString chosen = UserDialogs::instance().existingDirectory(this, tr("Choose Source Directory"), basePath_);
    if (chosen.isEmpty())
    {
        return;
    }

    QString entry = General::getRelativePath(basePath_, QFileInfo(chosen).filePath());
    if (entry.isEmpty())
    {
        entry = QStringLiteral(".");
    }

    const QString added = canonicalPath(entry);
    const QStringList existing = items();
    for (const QString& listed : existing)
    {
        // Equal paths count as inside, so choosing a listed folder again changes nothing.
        if (isInside(added, canonicalPath(listed)))
        {
            return;
        }
    }

    // With rtl/a, doc and rtl/b listed, adding rtl leaves doc, rtl: the others keep their order
    // and the new entry goes last.
    QStringList kept;
    for (const QString& listed : existing)
    {
        if (!isInside(canonicalPath(listed), added))
        {
            kept.append(listed);
        }
    }
    kept.append(entry);
    model()->setItems(kept);
    emit contentChanged();
}

QString FileDependencySourceEditor::canonicalPath(const QString& entry) const
{
    // A folder that does not exist gives an empty path, which isInside never matches, so such an
    // entry neither blocks an addition nor gets dropped by one.
    return QFileInfo(General::getAbsolutePath(basePath_, entry)).canonicalFilePath();
}
