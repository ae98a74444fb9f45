#pragma once

#include "XmlLeaves.h"
#include "XmlTexts.h"

#include <docmodel/common/VLNV.h>

#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

// Components whose texts, attribute values and comments hold carriage returns in the forms files
// give them, as other tools and editors on other systems write them. Every XML reader reads a
// character reference as a carriage return; a line end as it stands (a carriage return with a line
// feed, or one alone) it reads as a line feed in a text and a comment, and as a space in an
// attribute value; a comment takes no reference.
namespace CarriageReturns
{
inline VLNV vlnv()
{
    return VLNV(VLNV::COMPONENT, QStringLiteral("acme"), QStringLiteral("ip"), QStringLiteral("returns"),
        QStringLiteral("1.0"));
}

// Where the form goes, and the XPath expression by which xmllint reads what stands there.
struct Place
{
    const char* name;
    const char* xpath;
};

inline const QVector<Place>& places()
{
    static const QVector<Place> all = {
        {"a port's display name", "string(//*[local-name()='port']/*[local-name()='displayName'])"},
        {"the description", "string(/*/*[local-name()='description'])"},
        {"another tool's text", "string(//*[local-name()='origin'])"},
        {"another tool's attribute", "string(//*[local-name()='origin']/@*[local-name()='note'])"},
        {"an attribute no reader keeps", "string(//*[local-name()='port']/@*[local-name()='note'])"},
        {"a comment", "string(//*[local-name()='port']/comment())"}};
    return all;
}

// The ways a document reaches the parse: as it stands, with blanks between two comments inside a
// text (which the parse keeps), with a document type declaration, and in UTF-16.
enum class Shape { Plain, KeepingBlanks, DocumentType, Utf16 };

// The component with the form at the place, every other text plain.
inline QByteArray component(const QString& place, const QByteArray& form, Shape shape = Shape::Plain)
{
    QMap<QString, QByteArray> texts = {{"a port's display name", "Clock"}, {"the description", "The timer."},
        {"another tool's text", "corvena.org"}, {"another tool's attribute", "plain"},
        {"an attribute no reader keeps", "plain"}, {"a comment", "the clock"}};
    texts[place] = texts[place].left(3) + form + texts[place].mid(3);
    const QByteArray declaration = shape == Shape::Utf16 ? "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                                                         : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const QByteArray documentType =
        shape == Shape::DocumentType ? "<!DOCTYPE ipxact:component [<!ENTITY org \"corvena.org\">]>\n" : "";
    const QByteArray kept = shape == Shape::KeepingBlanks
        ? "<k:keep xmlns:k=\"urn:vendor.test:keep\">a<!--b--> <!--c-->d</k:keep>" : "";
    const QByteArray xml = declaration + documentType +
        "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:corvena=\"http://corvena.org/xmlns/1.0\" "
        "xmlns:trace=\"urn:vendor.test:trace\" "
        "xsi:schemaLocation=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014 "
        "http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd\">"
        "<ipxact:vendor>acme</ipxact:vendor><ipxact:library>ip</ipxact:library>"
        "<ipxact:name>returns</ipxact:name><ipxact:version>1.0</ipxact:version>"
        "<ipxact:model><ipxact:ports><ipxact:port trace:note=\"" + texts["an attribute no reader keeps"] + "\">"
        "<!--" + texts["a comment"] + "--><ipxact:name>clk</ipxact:name>"
        "<ipxact:displayName>" + texts["a port's display name"] + "</ipxact:displayName>"
        "<ipxact:wire><ipxact:direction>in</ipxact:direction></ipxact:wire></ipxact:port></ipxact:ports>"
        "</ipxact:model><ipxact:description>" + texts["the description"] + "</ipxact:description>"
        "<ipxact:vendorExtensions><x:origin xmlns:x=\"urn:vendor.test:origin\" x:note=\"" +
        texts["another tool's attribute"] + "\">" + texts["another tool's text"] + "</x:origin>" + kept +
        "</ipxact:vendorExtensions></ipxact:component>\n";
    if (shape != Shape::Utf16)
    {
        return xml;
    }
    const QString text = QString::fromUtf8(xml);
    QByteArray wide("\xFF\xFE");
    wide.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return wide;
}

// Every place in every form: each reference alone, a line end as it stands, a carriage return
// alone, and a reference beside a line end in one text.
inline void addRows(const QVector<QPair<const char*, Shape>>& shapes)
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<int>("shape");
    const QVector<QPair<const char*, QByteArray>> forms = {{"&#13;", "&#13;"}, {"&#xD;", "&#xD;"},
        {"&#13;&#10;", "&#13;&#10;"}, {"a line end as it stands", "\r\n"},
        {"a carriage return alone", "\r"}, {"&#13;&#10; beside a line end as it stands", "&#13;&#10;\r\n"}};
    for (const auto& shape : shapes)
    {
        for (const Place& place : places())
        {
            for (const auto& form : forms)
            {
                QTest::newRow(qPrintable(QStringLiteral("%1 in %2%3").arg(QLatin1String(form.first),
                                  QLatin1String(place.name), QLatin1String(shape.first))))
                    << QString(place.name) << form.second << int(shape.second);
            }
        }
    }
}

// What xmllint reads at the place; a null text without xmllint.
inline QString xmllintReads(const QByteArray& xml, const QString& place)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
    {
        return QString();
    }
    QString xpath;
    for (const Place& known : places())
    {
        xpath = place == QLatin1String(known.name) ? QString(known.xpath) : xpath;
    }
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--nonet"), QStringLiteral("--xpath"), xpath,
                                                 QStringLiteral("-")});
    xmllint.write(xml);
    xmllint.closeWriteChannel();
    if (!xmllint.waitForFinished(30000) || xmllint.exitCode() != 0)
    {
        return QStringLiteral("(xmllint failed: ") + QString::fromLocal8Bit(xmllint.readAllStandardError()) +
            QLatin1Char(')');
    }
    // xmllint ends what it prints with a line feed of its own.
    QString read = QString::fromUtf8(xmllint.readAllStandardOutput());
    read.chop(1);
    return read;
}

inline QString shown(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Every text, attribute value and comment that a stream reader takes from the original, it takes
// from the written document too, and xmllint reads the place in both alike.
inline void verifyReadAlike(const QByteArray& original, const QByteArray& written, const QString& place)
{
    const QStringList before = XmlTexts::of(original) + XmlTexts::attributesAndNodesOf(original);
    const QStringList after = XmlTexts::of(written) + XmlTexts::attributesAndNodesOf(written);
    const QStringList changed = XmlLeaves::missing(before, after);
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("read otherwise: ") + shown(changed.join(QLatin1Char('\n'))) +
        QStringLiteral("\nnow read: ") + shown(XmlLeaves::missing(after, before).join(QLatin1Char('\n')))));
    const QString expected = xmllintReads(original, place);
    if (!expected.isNull())
    {
        QCOMPARE(shown(xmllintReads(written, place)), shown(expected));
    }
}
}
