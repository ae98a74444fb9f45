#include "ItemElements.h"

#include "RetentionScope.h"

#include <QVector>

namespace
{
const QString OWN_PREFIX = QStringLiteral("corvena:");
const QString VENDOR_EXTENSIONS = QStringLiteral("ipxact:vendorExtensions");

bool isKeptWhole(const QDomElement& element, const QString& name, bool isVendorExtension,
    const QStringList& keptWhole)
{
    return (isVendorExtension && !name.startsWith(OWN_PREFIX)) || keptWhole.contains(name) ||
        RetentionScope::isKeptWhole(element);
}
}

QList<QDomElement> ItemElements::find(const QDomNode& parent, const QString& name)
{
    return find(parent, QStringList{name});
}

QList<QDomElement> ItemElements::find(const QDomNode& parent, const QStringList& names, const QStringList& keptWhole)
{
    QList<QDomElement> items;
    // Walked without recursion: a deep document must not exhaust the stack.
    QVector<QDomElement> next{parent.firstChildElement()};
    QVector<bool> inVendorExtensions{parent.nodeName() == VENDOR_EXTENSIONS};
    while (!next.isEmpty())
    {
        const QDomElement element = next.last();
        if (element.isNull())
        {
            next.removeLast();
            inVendorExtensions.removeLast();
            continue;
        }
        next.last() = element.nextSiblingElement();

        const QString name = element.tagName();
        if (names.contains(name))
        {
            items.append(element);
        }
        else if (!isKeptWhole(element, name, inVendorExtensions.last(), keptWhole))
        {
            next.append(element.firstChildElement());
            inVendorExtensions.append(name == VENDOR_EXTENSIONS);
        }
    }
    return items;
}
