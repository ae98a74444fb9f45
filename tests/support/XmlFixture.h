#pragma once

#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QXmlStreamWriter>

#include <functional>

// Small helpers for tests that read inline XML and compare what is written.
namespace XmlFixture
{
// The parsed document; an unparsable text gives an empty one.
inline QDomDocument parse(const QString& xml)
{
    QDomDocument document;
    XmlParser::parse(xml.toUtf8(), document);
    return document;
}

inline QDomElement root(const QDomDocument& document)
{
    return document.documentElement();
}

// What the function writes, without formatting; a trailing empty element is closed.
inline QString written(const std::function<void(QXmlStreamWriter&)>& write)
{
    QString text;
    QXmlStreamWriter writer(&text);
    write(writer);
    writer.writeCharacters(QString());
    return text;
}
}
