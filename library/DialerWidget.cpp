/*
 * Keeps four combo boxes filtered from top to bottom. A changed text refills the box below with
 * the children of the matching items, sends its own pattern, then calls the next box's handler
 * with the text that box kept, so a change runs down to the version box. Each item list holds what
 * its box was filled from and serves as the parents for the next refill. A box's signal is off
 * during its refill, and whoever calls refill must connect it again.
 */
#include "DialerWidget.h"

#include "LibraryItem.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QRegExpValidator>
#include <QSet>
#include <QVBoxLayout>

namespace
{

// An empty first entry, then the texts in tree order without repeats; the kept text goes back.
void fill(QComboBox& box, const QVector<LibraryItem*>& items, const QString& kept)
{
    QStringList texts(QString{});
    QSet<QString> seen;
    for (const LibraryItem* item : items)
    {
        if (!seen.contains(item->name()))
        {
            seen.insert(item->name());
            texts.append(item->name());
        }
    }
    box.addItems(texts);
    // Filling an empty box selects its first entry, so the kept text goes back last; it need not
    // be among the entries.
    box.setEditText(kept);
}
}

DialerWidget::DialerWidget(QWidget* parent):
    QWidget(parent),
    vendorBox_(this),
    libraryBox_(this),
    nameBox_(this),
    versionBox_(this)
{
    // Brackets are left out, so nobody can type a character set, which a wildcard pattern would
    // otherwise understand.
    auto* validator = new QRegExpValidator(
        QRegExp(QStringLiteral("[a-zA-Z0-9:_\\-\\.\\*\\?]*"), Qt::CaseInsensitive, QRegExp::W3CXmlSchema11), this);

    auto* group = new QGroupBox(tr("Library Filters"), this);
    auto* form = new QFormLayout(group);
    form->setSpacing(2);
    form->setContentsMargins(4, 2, 4, 2);
    const QList<QPair<QString, QComboBox*>> rows = {{tr("Vendor:"), &vendorBox_}, {tr("Library:"), &libraryBox_},
        {tr("Name:"), &nameBox_}, {tr("Version:"), &versionBox_}};
    for (const auto& row : rows)
    {
        row.second->setEditable(true);
        row.second->setValidator(validator);
        row.second->setMaxVisibleItems(25);
        row.second->setMinimumWidth(80);
        form->addRow(row.first, row.second);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    reconnect(vendorBox_, &DialerWidget::onVendorChanged);
    reconnect(libraryBox_, &DialerWidget::onLibraryChanged);
    reconnect(nameBox_, &DialerWidget::onNameChanged);
    reconnect(versionBox_, &DialerWidget::onVersionChanged);
}

void DialerWidget::setRootItem(const LibraryItem* root)
{
    root_ = root;
    refreshVendors();
}

// "ab" becomes "ab*" and fits every name that begins with ab, "ab?" stays and fits names with
// exactly one more character, and an empty text becomes "*", which fits all.
QString DialerWidget::patternOf(const QString& text)
{
    return text.endsWith(QLatin1Char('?'), Qt::CaseInsensitive) ? text : text + QLatin1Char('*');
}

void DialerWidget::reconnect(QComboBox& box, void (DialerWidget::*slot)(const QString&))
{
    connect(&box, &QComboBox::editTextChanged, this, slot, Qt::UniqueConnection);
}

QString DialerWidget::refill(QComboBox& box, ItemList& items, const ItemList& parents, const QString& parentText,
    ChildrenOf children)
{
    const QString kept = box.currentText();
    // Clearing and filling change the edit text; with the signal on, these changes would start the
    // handlers as if the user had typed.
    disconnect(&box, &QComboBox::editTextChanged, this, nullptr);
    box.clear();
    items.clear();

    // A whole-text wildcard match, as the filters' validators accept a text.
    const QRegExp pattern(patternOf(parentText), Qt::CaseInsensitive, QRegExp::Wildcard);
    for (LibraryItem* parent : parents)
    {
        if (pattern.exactMatch(parent->name()))
        {
            // Items of equal name under different parents all stay in the list, though the box
            // shows the name once, so the next refill takes the children of each.
            items += (parent->*children)();
        }
    }

    fill(box, items, kept);
    return kept;
}

void DialerWidget::refreshVendors()
{
    if (!root_)
    {
        return;
    }
    const QString kept = vendorBox_.currentText();
    disconnect(&vendorBox_, &QComboBox::editTextChanged, this, nullptr);
    vendorBox_.clear();
    vendors_ = root_->getVendors();

    fill(vendorBox_, vendors_, kept);
    reconnect(vendorBox_, &DialerWidget::onVendorChanged);
    // The text is put back while the signal is off, so only this direct call brings the new
    // vendors down to the lower boxes.
    onVendorChanged(kept);
}

void DialerWidget::onVendorChanged(const QString& vendorText)
{
    const QString kept = refill(libraryBox_, libraries_, vendors_, vendorText, &LibraryItem::getLibraries);
    reconnect(libraryBox_, &DialerWidget::onLibraryChanged);
    emit vendorChanged(patternOf(vendorText));
    onLibraryChanged(kept);
}

void DialerWidget::onLibraryChanged(const QString& libraryText)
{
    const QString kept = refill(nameBox_, names_, libraries_, libraryText, &LibraryItem::getNames);
    reconnect(nameBox_, &DialerWidget::onNameChanged);
    emit libraryChanged(patternOf(libraryText));
    onNameChanged(kept);
}

void DialerWidget::onNameChanged(const QString& nameText)
{
    const QString kept = refill(versionBox_, versions_, names_, nameText, &LibraryItem::getVersions);
    reconnect(versionBox_, &DialerWidget::onVersionChanged);
    emit nameChanged(patternOf(nameText));
    // Nothing lies below the version box, so its pattern is sent from here. One vendor edit thus
    // sends vendor, library, name and version, in that order.
    emit versionChanged(patternOf(kept));
}

void DialerWidget::onVersionChanged(const QString& versionText)
{
    emit versionChanged(patternOf(versionText));
}
