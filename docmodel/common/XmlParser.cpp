#include "XmlParser.h"

#include "XmlLimitCheck.h"

#include <QDomDocument>
#include <QFile>
#include <QObject>

bool XmlParser::parse(const QByteArray& content, QDomDocument& document, Error* error, const QString& source)
{
    if (!checkLimits(content, source, error))
    {
        return false;
    }

    QString message;
    int line = 0;
    int column = 0;
    if (document.setContent(content, false, &message, &line, &column))
    {
        return true;
    }

    if (error)
    {
        *error = {message, line, column};
    }
    return false;
}

bool XmlParser::parseFile(const QString& path, QDomDocument& document, Error* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        if (error)
        {
            *error = {QObject::tr("Could not open %1: %2").arg(path, file.errorString()), 0, 0};
        }
        return false;
    }
    return parse(file.readAll(), document, error, path);
}

bool XmlParser::checkLimits(const QByteArray& content, const QString& source, Error* error)
{
    return XmlLimitCheck(content, source).run(error);
}
