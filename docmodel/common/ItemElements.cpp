/*
 * Collects matching elements depth first, using an explicit stack with one entry per open depth.
 * The public overloads differ only in the name test and the kept-whole list they pass to the
 * shared walk.
 */
#include "ItemElements.h"

#include "RetentionScope.h"

#include <QVarLengthArray>

namespace
{
const QString OWN_PREFIX = QStringLiteral("corvena:");
const QString VENDOR_EXTENSIONS = QStringLiteral("ipxact:vendorExtensions");

bool isKeptWhole(const QDomElement& element, const QString& name, bool isVendorExtension,
    const QStringList& keptWhole)
{
    // The prefix counts only for direct children of a vendor extensions element: "other:data" is
    // skipped there, while "corvena:data" is entered.
    return (isVendorExtension && !name.startsWith(OWN_PREFIX)) || keptWhole.contains(name) ||
        RetentionScope::isKeptWhole(element);
}
}

QList<QDomElement> ItemElements::find(const QDomNode& parent, const QString& name)
{
    return find(parent, [&name](const QString& tagName) { return tagName == name; }, QStringList());
}

QList<QDomElement> ItemElements::find(const QDomNode& parent, const QStringList& names, const QStringList& keptWhole)
{
    return find(parent, [&names](const QString& tagName) { return names.contains(tagName); }, keptWhole);
}

QList<QDomElement> ItemElements::find(const QDomNode& parent, const std::function<bool(const QString&)>& isItem,
    const QStringList& keptWhole)
{
    QList<QDomElement> items;
    // Walked without recursion: a deep document must not exhaust the stack.
    struct Level
    {
        QDomElement next;
        bool inVendorExtensions;
    };
    QVarLengthArray<Level, 8> levels;
    // The search may start at the vendor extensions element itself, so the first level takes its
    // flag from parent.
    levels.append({parent.firstChildElement(), parent.nodeName() == VENDOR_EXTENSIONS});
    while (!levels.isEmpty())
    {
        Level& level = levels.last();
        if (level.next.isNull())
        {
            levels.removeLast();
            continue;
        }
        const QDomElement element = level.next;
        // Advanced before descending, so the walk resumes at the sibling; the append below can
        // also move the stack's storage and invalidate level.
        level.next = element.nextSiblingElement();

        const QString name = element.tagName();
        // Tested before the kept-whole rule, so a wanted name is collected even where its element
        // would otherwise be skipped.
        if (isItem(name))
        {
            items.append(element);
        }
        else if (!isKeptWhole(element, name, level.inVendorExtensions, keptWhole))
        {
            const bool isVendorExtensions = name == VENDOR_EXTENSIONS;
            levels.append({element.firstChildElement(), isVendorExtensions});
        }
    }
    return items;
}
