/*
 * Lets the user build a list of directories held in a string list model. Browsing appends an entry
 * after a duplicate check, and removing takes out the current one unless its text is among the
 * persistent entries. Both emit contentChanged() after the model has changed, so a listener
 * calling getDirectories() gets the new list.
 */
#include "DirectoryListSelector.h"

#include "UserDialogs.h"

#include <docmodel/common/General.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>

DirectoryListSelector::DirectoryListSelector(const QString& basePath, const QStringList& initialDirectories,
    QWidget* parent)
    : QWidget(parent),
      browseButton_(QIcon(QStringLiteral(":/icons/common/graphics/folder-horizontal-open.png")), QString(), this),
      removeButton_(QIcon(QStringLiteral(":/icons/common/graphics/remove.png")), QString(), this),
      directoryView_(this),
      directoryModel_(initialDirectories, this),
      basePath_(QFileInfo(basePath).canonicalFilePath())
{
    browseButton_.setToolTip(tr("Browse..."));
    removeButton_.setToolTip(tr("Remove selection"));
    removeButton_.setEnabled(false);
    directoryView_.setModel(&directoryModel_);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    // The box becomes the parent of these member buttons. Members are destroyed before QWidget
    // deletes its children, so the buttons have left the box by then and are not deleted twice.
    buttons->addButton(&browseButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(&removeButton_, QDialogButtonBox::ActionRole);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(&directoryView_, 1);
    layout->addWidget(buttons);
    layout->setContentsMargins(0, 0, 0, 0);

    connect(&browseButton_, &QPushButton::clicked, this, &DirectoryListSelector::addDirectory);
    connect(&removeButton_, &QPushButton::clicked, this, &DirectoryListSelector::removeDirectory);
    connect(&directoryView_, &QListView::clicked, this, &DirectoryListSelector::onSelectionChanged);
}

QStringList DirectoryListSelector::getDirectories() const
{
    return directoryModel_.stringList();
}

// Only protects an entry and does not list it. The text must equal the entry as listed: "hdl" does
// not protect "/work/hdl".
void DirectoryListSelector::addPersistentDirectory(const QString& directory)
{
    if (!persistentDirectories_.contains(directory))
    {
        persistentDirectories_.append(directory);
    }
}

QListView* DirectoryListSelector::view()
{
    return &directoryView_;
}

QPushButton* DirectoryListSelector::removeButton()
{
    return &removeButton_;
}

void DirectoryListSelector::addDirectory()
{
    const QString chosen = UserDialogs::instance().existingDirectory(this, tr("Choose Directory"), basePath_);
    if (chosen.isEmpty())
    {
        return;
    }
    const QString absolutePath = QFileInfo(chosen).filePath();
    QString path = absolutePath;
    // With base "/work" a chosen "/work/hdl" is listed as "hdl", while "/data/ip" stays absolute.
    if (!basePath_.isEmpty() && absolutePath.startsWith(basePath_))
    {
        path = QDir(basePath_).relativeFilePath(absolutePath);
        if (path.isEmpty())
        {
            path = absolutePath;
        }
    }
    if (isListed(absolutePath))
    {
        return;
    }
    const int row = directoryModel_.rowCount();
    directoryModel_.insertRows(row, 1);
    directoryModel_.setData(directoryModel_.index(row), path);
    emit contentChanged();
}

bool DirectoryListSelector::isListed(const QString& absolutePath) const
{
    for (const QString& entry : directoryModel_.stringList())
    {
        // Relative entries are made absolute for the comparison: "hdl" under "/work" becomes
        // "/work/hdl".
        const QString entryPath = QFileInfo(entry).isRelative()
            ? QFileInfo(basePath_ + QLatin1Char('/') + entry).canonicalFilePath()
            : entry;
        if (entryPath == absolutePath)
        {
            return true;
        }
    }
    return false;
}

bool DirectoryListSelector::removable(const QModelIndex& index) const
{
    return index.isValid() && !persistentDirectories_.contains(index.data().toString());
}

void DirectoryListSelector::removeDirectory()
{
    const QModelIndex index = directoryView_.currentIndex();
    // Checked again here because the button's state follows clicks, while the keyboard can move
    // the current entry without one.
    if (!removable(index))
    {
        return;
    }
    directoryModel_.removeRows(index.row(), 1);
    // Removing a row emits no clicked(), so the button is updated by hand for the new current
    // entry.
    onSelectionChanged();
    emit contentChanged();
}

void DirectoryListSelector::onSelectionChanged()
{
    removeButton_.setEnabled(removable(directoryView_.currentIndex()));
}
