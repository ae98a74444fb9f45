#include "XmlParser.h"

#include "NodeIdentity.h"
#include "UnreadEntities.h"
#include "XmlLimitCheck.h"
#include "XmlNormalization.h"
#include "XmlUtils.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QObject>
#include <QXmlSimpleReader>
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

// Takes out the runs of blanks that are layout: those between the child elements of an element
// that holds no text, and those that are all an element holds. The rest of the tree is the one
// the usual parse builds.
void dropLayout(QDomDocument& document)
{
    QVector<QDomElement> elements{document.documentElement()};
    QVector<QDomNode> blanks;
    while (!elements.isEmpty())
    {
        QDomElement element = elements.takeLast();
        bool holdsText = false;
        bool holdsElements = false;
        bool holdsNodes = false;
        blanks.clear();
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        {
            if (child.isElement())
            {
                holdsElements = true;
                elements.append(child.toElement());
            }
            else if (child.isCDATASection() || child.isEntityReference())
            {
                holdsText = true;
            }
            else if (child.isText())
            {
                if (XmlUtils::isBlankText(child.nodeValue()))
                {
                    blanks.append(child);
                }
                else
                {
                    holdsText = true;
                }
            }
            else
            {
                holdsNodes = true;
            }
        }
        if (!holdsText && (holdsElements || !holdsNodes))
        {
            for (const QDomNode& blank : blanks)
            {
                element.removeChild(blank);
            }
        }
    }
}

// The usual parse with the runs of blanks kept, which that parse drops wherever they stand: a
// second pass takes out those that are layout. It takes about three times as long, so only
// documents with such runs inside their texts are read this way. The reader is the one that
// parse sets up, with the same features but for the blanks.
bool parseKeepingBlanks(const QByteArray& content, QDomDocument& document, QString& message, int& line,
    int& column)
{
    QBuffer buffer;
    buffer.setData(content);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlInputSource input(&buffer);
    QXmlSimpleReader reader;
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
    reader.setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), true);
    const bool parsed = document.setContent(&input, &reader, &message, &line, &column);
    QT_WARNING_POP
    if (parsed)
    {
        dropLayout(document);
    }
    return parsed;
}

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
    XmlLimitCheck check(content, source);
    if (!check.run(error))
    {
        return false;
    }

    // The tree's parse would keep line ends and the blanks of attribute values as the file has them.
    const QByteArray input = XmlNormalization::normalized(content, check.valuesMayHoldBlanks());
    QString message;
    int line = 0;
    int column = 0;
    const bool parsed = check.blanksInTexts() ? parseKeepingBlanks(input, document, message, line, column)
                                              : document.setContent(input, false, &message, &line, &column);
    if (parsed)
    {
        lastDeclarations = {NodeIdentity::of(document.documentElement()), declarationsOfDocumentElement(input)};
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
