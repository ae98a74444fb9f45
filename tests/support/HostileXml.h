#pragma once

// Well-formed documents made to exhaust a reader: one nested too deep for the stack, one whose
// entity references expand to more than the memory holds. Generated, so no large file is kept.

#include <QByteArray>
#include <QString>

namespace HostileXml
{
// The text of a component up to where its body goes, and after it.
inline QByteArray componentHead(const QString& name, const QByteArray& doctype = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype
        + "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\">\n"
          "<ipxact:vendor>vendor.test</ipxact:vendor><ipxact:library>ip</ipxact:library>"
          "<ipxact:name>" + name.toUtf8() + "</ipxact:name><ipxact:version>1.0</ipxact:version>\n";
}

inline QByteArray componentTail()
{
    return "</ipxact:component>\n";
}

// A component nested the given number of levels deep, the root and its vendor extensions
// included: about 175 KB at the default depth.
inline QByteArray deepComponent(int levels = 25000, const QString& name = QStringLiteral("deep"))
{
    const int nested = levels - 2;
    QByteArray content = componentHead(name) + "<ipxact:vendorExtensions>";
    content.reserve(content.size() + nested * 7 + 64);
    for (int i = 0; i < nested; ++i)
    {
        content += "<a>";
    }
    for (int i = 0; i < nested; ++i)
    {
        content += "</a>";
    }
    return content + "</ipxact:vendorExtensions>\n" + componentTail();
}

// A component whose description refers to one internal entity of the given length the given
// number of times: about 900 KB on disk that expand to 1.2 G characters by default.
inline QByteArray expandingComponent(int references = 300000, int entityLength = 4000,
    const QString& name = QStringLiteral("expanding"))
{
    const QByteArray doctype = "<!DOCTYPE ipxact:component [\n<!ENTITY e \"" + QByteArray(entityLength, 'x')
        + "\">\n]>\n";
    QByteArray content = componentHead(name, doctype) + "<ipxact:description>";
    content.reserve(content.size() + references * 3 + 64);
    for (int i = 0; i < references; ++i)
    {
        content += "&e;";
    }
    return content + "</ipxact:description>\n" + componentTail();
}
}
