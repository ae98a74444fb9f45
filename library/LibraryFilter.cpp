/*
 * Decides which library items may be shown, by four wildcard patterns and by sets of options, and
 * orders the rows by their text. Each change slot stores its new value and then invalidates the
 * filter, so that the proxy asks about its rows again. The check methods read this stored state
 * and change none of it; the row test of a derived filter combines them.
 */
#include "LibraryFilter.h"

#include <docmodel/common/Document.h>
#include <docmodel/common/UserCollator.h>

#include <algorithm>

namespace
{
QRegExp wildcard(const QString& text)
{
    // The match ignores letter case and must cover the whole text: "uart*" takes "UART_lite",
    // while "uart" does not.
    return QRegExp(text, Qt::CaseInsensitive, QRegExp::Wildcard);
}
}

// The patterns start as "*", so until a text is set the four VLNV checks let any document through.
LibraryFilter::LibraryFilter(QObject* parent):
    QSortFilterProxyModel(parent),
    vendorValidator_(wildcard(QStringLiteral("*")), this),
    libraryValidator_(wildcard(QStringLiteral("*")), this),
    nameValidator_(wildcard(QStringLiteral("*")), this),
    versionValidator_(wildcard(QStringLiteral("*")), this),
    collator_(UserCollator::create())
{
    // lessThan reads both of these settings: the first sends the comparison to the collator, the
    // second is copied into it.
    setSortLocaleAware(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

bool LibraryFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!isSortLocaleAware())
    {
        // With locale awareness switched off, the ordinary comparison of the proxy applies and the
        // collator stays untouched.
        return QSortFilterProxyModel::lessThan(left, right);
    }
    if (collator_.caseSensitivity() != sortCaseSensitivity())
    {
        collator_.setCaseSensitivity(sortCaseSensitivity());
    }
    // Equal texts compare as 0, so neither row is less than the other, as the sort requires.
    return collator_.compare(left.data(sortRole()).toString(), right.data(sortRole()).toString()) < 0;
}

Utils::TypeOptions LibraryFilter::type() const { return type_; }
Utils::ImplementationOptions LibraryFilter::implementation() const { return implementation_; }
Utils::HierarchyOptions LibraryFilter::hierarchy() const { return hierarchy_; }
Utils::FirmnessOptions LibraryFilter::firmness() const { return firmness_; }
QString LibraryFilter::vendorText() const { return vendorText_; }
QString LibraryFilter::libraryText() const { return libraryText_; }
QString LibraryFilter::nameText() const { return nameText_; }
QString LibraryFilter::versionText() const { return versionText_; }

bool LibraryFilter::accepts(const QRegExpValidator& validator, const QString& text)
{
    // The pattern of a field left empty, which every text matches: no need to run it on each row.
    if (validator.regExp().pattern() == QLatin1String("*"))
    {
        return true;
    }
    // validate takes its text and position by non-const reference, so it gets a copy. A text that
    // is merely the beginning of a match, such as "ua" for "uart*", comes back as Intermediate and
    // counts as no match.
    QString copy = text;
    int position = 0;
    return validator.validate(copy, position) == QValidator::Acceptable;
}

// An empty list gives false, so an item without VLNVs does not pass this check.
bool LibraryFilter::checkVLNVs(const QList<VLNV>& vlnvs) const
{
    return std::any_of(vlnvs.cbegin(), vlnvs.cend(), [this](const VLNV& vlnv) { return checkVLNV(vlnv); });
}

bool LibraryFilter::checkVLNV(const VLNV& vlnv) const
{
    return accepts(vendorValidator_, vlnv.getVendor()) && accepts(libraryValidator_, vlnv.getLibrary())
        && accepts(nameValidator_, vlnv.getName()) && accepts(versionValidator_, vlnv.getVersion());
}

// A hardware component with system views passes under either option: with hw_ off and system_ on
// it is still accepted. An implementation that is not listed is rejected whatever the options say.
bool LibraryFilter::checkImplementation(const Document& component, bool hasSystemViews) const
{
    switch (component.getImplementation())
    {
    case CorvenaAttribute::HW:
        return implementation_.hw_ || (hasSystemViews && implementation_.system_);
    case CorvenaAttribute::SW:
        return implementation_.sw_;
    case CorvenaAttribute::SYSTEM:
        return implementation_.system_;
    default:
        return false;
    }
}

bool LibraryFilter::checkHierarchy(const Document& component) const
{
    // Software is not judged by product hierarchy, so these options never hide it; checkFirmness
    // makes the same exception.
    if (component.getImplementation() == CorvenaAttribute::SW)
    {
        return true;
    }
    switch (component.getHierarchy())
    {
    case CorvenaAttribute::FLAT:
        return hierarchy_.flat_;
    case CorvenaAttribute::PRODUCT:
        return hierarchy_.product_;
    case CorvenaAttribute::BOARD:
        return hierarchy_.board_;
    case CorvenaAttribute::CHIP:
        return hierarchy_.chip_;
    case CorvenaAttribute::SOC:
        return hierarchy_.soc_;
    case CorvenaAttribute::IP:
        return hierarchy_.ip_;
    default:
        return false;
    }
}

bool LibraryFilter::checkFirmness(const Document& component) const
{
    if (component.getImplementation() == CorvenaAttribute::SW)
    {
        return true;
    }
    switch (component.getFirmness())
    {
    case CorvenaAttribute::TEMPLATE:
        return firmness_.templates_;
    case CorvenaAttribute::MUTABLE:
        return firmness_.mutable_;
    case CorvenaAttribute::FIXED:
        return firmness_.fixed_;
    default:
        return false;
    }
}

// The text is kept as typed for the getters, beside the pattern made from it. The pattern must be
// set before the filter is invalidated, or the rows would be tested against the old one.
void LibraryFilter::setPattern(QRegExpValidator& validator, QString& storedText, const QString& text)
{
    storedText = text;
    validator.setRegExp(wildcard(text));
    invalidateFilter();
}

void LibraryFilter::onVendorChanged(const QString& vendorText)
{
    setPattern(vendorValidator_, vendorText_, vendorText);
}

void LibraryFilter::onLibraryChanged(const QString& libraryText)
{
    setPattern(libraryValidator_, libraryText_, libraryText);
}

void LibraryFilter::onNameChanged(const QString& nameText)
{
    setPattern(nameValidator_, nameText_, nameText);
}

void LibraryFilter::onVersionChanged(const QString& versionText)
{
    setPattern(versionValidator_, versionText_, versionText);
}

void LibraryFilter::onFirmnessChanged(const Utils::FirmnessOptions& options)
{
    firmness_ = options;
    invalidateFilter();
}

void LibraryFilter::onImplementationChanged(const Utils::ImplementationOptions& options)
{
    implementation_ = options;
    invalidateFilter();
}

// No check in this class reads the type options; they are kept for callers of type(), and the rows
// are filtered again so that such a test sees the new value.
void LibraryFilter::onTypeChanged(const Utils::TypeOptions& options)
{
    type_ = options;
    invalidateFilter();
}

void LibraryFilter::onHierarchyChanged(const Utils::HierarchyOptions& options)
{
    hierarchy_ = options;
    invalidateFilter();
}
