/*
 * Offers the active library locations from the settings and lets the user type a folder below the
 * chosen one. The rows and locations_ are filled in the same order, so the current row picks its
 * location, which onIndexChanged hands to the editor and the validator as the part that must stay.
 * Whether a path lies in a location is decided by locationHolding, for isValid, isInActiveLocation
 * and selectPath alike.
 */
#include "LibraryPathSelector.h"

#include "LibraryPathEditor.h"
#include "LibraryPathValidator.h"

#include <QDir>
#include <QFileInfo>

namespace
{
QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

QString cleaned(const QString& path)
{
    return QDir::cleanPath(absolute(path));
}
}

LibraryPathSelector::LibraryPathSelector(QWidget* parent)
    : QComboBox(parent), validator_(new LibraryPathValidator(this)), editor_(new LibraryPathEditor(this))
{
    refresh();

    QString defaultLocation = settings_.value(QStringLiteral("Library/DefaultLocation")).toString();
    if (!defaultLocation.isEmpty() && QFileInfo(defaultLocation).isRelative())
    {
        defaultLocation = absolute(defaultLocation);
    }
    const int defaultIndex = findText(defaultLocation, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (defaultIndex >= 0)
    {
        setCurrentIndex(defaultIndex);
    }

    setEditable(true);
    setLineEdit(editor_);
    editor_->setUnmodifiablePath(defaultLocation);
    validator_->setUnmodifiablePath(defaultLocation);
    setValidator(validator_);
    setToolTip(tr("Select one of the active library locations you have listed in the settings."));

    // Connected last, so choosing the default row above does not run onIndexChanged; the fixed
    // path is set directly instead.
    connect(editor_, &LibraryPathEditor::contentChanged, this, &LibraryPathSelector::contentChanged);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LibraryPathSelector::onIndexChanged);
}

void LibraryPathSelector::refresh()
{
    locations_.clear();
    clear();
    settings_.sync();
    for (const QString& location : settings_.value(QStringLiteral("Library/ActiveLocations")).toStringList())
    {
        locations_.append(QFileInfo(location).isRelative() ? absolute(location) : location);
    }
    // The list must be complete before this call: adding to an empty box selects row 0, and
    // onIndexChanged then reads locations_.
    addItems(locations_);
}

bool LibraryPathSelector::isValid() const
{
    return !currentText().isEmpty() && isInActiveLocation(currentText());
}

QString LibraryPathSelector::currentLocation() const
{
    return locations_.value(currentIndex());
}

QStringList LibraryPathSelector::getLibraryLocations() const
{
    return locations_;
}

bool LibraryPathSelector::isInActiveLocation(const QString& path) const
{
    return !locationHolding(path, locations_).isEmpty();
}

bool LibraryPathSelector::selectPath(const QString& path)
{
    const QString location = locationHolding(path, locations_);
    const int index = locations_.indexOf(location);
    if (location.isEmpty() || index < 0)
    {
        return false;
    }
    // The row goes first: changing it rewrites the text with the bare location, which would wipe
    // out the path.
    setCurrentIndex(index);
    setEditText(path);
    return true;
}

QString LibraryPathSelector::locationHolding(const QString& path, const QStringList& locations)
{
    // A bare text prefix would count "/lib2" and "/lib/../x" as inside "/lib".
    if (path.isEmpty())
    {
        return QString();
    }
    const QString target = cleaned(path);
    for (const QString& location : locations)
    {
        const QString folder = cleaned(location);
        // The root folder already ends in a slash; a second one would make "//" and match nothing
        // below it.
        if (target == folder || target.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + '/'))
        {
            // The text as listed is returned, not the cleaned one, so selectPath can find its row
            // with indexOf.
            return location;
        }
    }
    return QString();
}

void LibraryPathSelector::onIndexChanged()
{
    const QString location = currentLocation();
    editor_->setUnmodifiablePath(location);
    validator_->setUnmodifiablePath(location);
}
