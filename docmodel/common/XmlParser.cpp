#include "XmlParser.h"

#include "NodeIdentity.h"
#include "UnreadEntities.h"
#include "XmlLimitCheck.h"
#include "XmlUtils.h"

#include <QDomDocument>
#include <QFile>
#include <QObject>
#include <QXmlStreamReader>

namespace
{
// The namespace declarations of the document element last parsed in the thread, in text order.
struct Declarations
{
    const void* element = nullptr;
    QVector<QPair<QString, QString>> declarations;
};

thread_local Declarations lastDeclarations;

const QString DECLARATION = QStringLiteral("xmlns:");

QVector<QPair<QString, QString>> declarationsOfDocumentElement(const QByteArray& content)
{
    QXmlStreamReader reader(content);
    reader.setNamespaceProcessing(false);
    QVector<QPair<QString, QString>> declarations;
    while (!reader.atEnd())
    {
        if (reader.readNext() == QXmlStreamReader::StartElement)
        {
            for (const QXmlStreamAttribute& attribute : reader.attributes())
            {
                const QString name = attribute.qualifiedName().toString();
                if (name.startsWith(DECLARATION))
                {
                    declarations.append({name, attribute.value().toString()});
                }
            }
            break;
        }
    }
    return declarations;
}
}

bool XmlParser::parse(const QByteArray& content, QDomDocument& document, Error* error, const QString& source,
    QStringList* unreadEntities)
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
        lastDeclarations = {NodeIdentity::of(document.documentElement()), declarationsOfDocumentElement(content)};
        if (unreadEntities)
        {
            *unreadEntities = UnreadEntities::of(document, source);
        }
        return true;
    }

    if (error)
    {
        *error = {message, line, column};
    }
    return false;
}

bool XmlParser::parseFile(const QString& path, QDomDocument& document, Error* error, QStringList* unreadEntities)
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
    return parse(file.readAll(), document, error, path, unreadEntities);
}

QStringList XmlParser::declaredPrefixes(const QDomElement& documentElement)
{
    if (documentElement.isNull() || NodeIdentity::of(documentElement) != lastDeclarations.element)
    {
        return QStringList();
    }
    // The element must still declare exactly these, as a tree built otherwise would not.
    int declared = 0;
    for (const auto& attribute : XmlUtils::attributesOf(documentElement))
    {
        declared += attribute.first.startsWith(DECLARATION) ? 1 : 0;
    }
    QStringList prefixes;
    for (const auto& declaration : lastDeclarations.declarations)
    {
        if (!documentElement.hasAttribute(declaration.first) ||
            documentElement.attribute(declaration.first) != declaration.second)
        {
            return QStringList();
        }
        prefixes.append(declaration.first.mid(DECLARATION.size()));
    }
    return declared == prefixes.size() ? prefixes : QStringList();
}

bool XmlParser::checkLimits(const QByteArray& content, const QString& source, Error* error, int* widestTag)
{
    XmlLimitCheck check(content, source);
    const bool within = check.run(error);
    if (widestTag)
    {
        *widestTag = check.widestTag();
    }
    return within;
}
