// Until the main window exists, Corvena lists the documents of a library folder on the console:
// each document's kind and VLNV, and each file that does not parse with the place it fails.
// Every document is also read into its model and written back (in memory only), and the
// listing says whether it came back unchanged.

#include <docmodel/common/Document.h>
#include <docmodel/common/XmlParser.h>
#include <library/DocumentIO.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace
{
// The document read into its model and written out again; empty when its kind has no model.
QByteArray roundTrip(VLNV::IPXactType type, const QDomDocument& document)
{
    const QSharedPointer<Document> model = DocumentIO::read(type, document);
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    if (!model || !DocumentIO::write(writer, model))
    {
        return QByteArray();
    }
    return text;
}

// Unchanged means that the written document, read and written once more, gives the same text.
// Empty for a kind that has no model.
QString writtenBackState(VLNV::IPXactType type, const QDomDocument& document)
{
    const QByteArray first = roundTrip(type, document);
    if (first.isEmpty())
    {
        return QString();
    }
    QDomDocument reread;
    if (!XmlParser::parse(first, reread))
    {
        return QStringLiteral("written back unreadable");
    }
    return roundTrip(type, reread) == first ? QStringLiteral("written back unchanged")
                                            : QStringLiteral("changed when written back");
}

QString childText(const QDomElement& root, const QString& name)
{
    return root.firstChildElement(QStringLiteral("ipxact:") + name).text().simplified();
}

void listDocument(const QString& path, QTextStream& out)
{
    QDomDocument document;
    XmlParser::Error error;
    if (!XmlParser::parseFile(path, document, &error))
    {
        out << path << ": line " << error.line << ": " << error.message << '\n';
        return;
    }

    const QDomElement root = document.documentElement();
    const QString kind = root.tagName().section(':', -1);
    const QStringList vlnv{childText(root, "vendor"), childText(root, "library"),
        childText(root, "name"), childText(root, "version")};
    out << kind << ' ' << vlnv.join(':');

    const QString state = writtenBackState(VLNV::string2Type(root.tagName()), document);
    if (!state.isEmpty())
    {
        out << ": " << state;
    }
    out << '\n';
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvena"));

    const QStringList arguments = QCoreApplication::arguments();
    const QString folder = arguments.size() > 1 ? arguments.at(1) : QStringLiteral("examples");

    QTextStream out(stdout);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
    {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
        {
            paths.append(path);
        }
    }
    paths.sort();
    for (const QString& path : paths)
    {
        listDocument(path, out);
    }
    return 0;
}
