// Until the main window exists, Corvena lists the documents of a library folder on the console:
// each document's kind and VLNV, and each file that does not parse with the place it fails.
// Bus definitions, abstraction definitions and catalogs are also read into their models and
// written back (in memory only), and the listing says whether they came back unchanged.

#include <docmodel/common/XmlParser.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>
#include <docmodel/definitions/BusDefinitionReader.h>
#include <docmodel/definitions/BusDefinitionWriter.h>
#include <docmodel/definitions/CatalogReader.h>
#include <docmodel/definitions/CatalogWriter.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <functional>

namespace
{
// Reads a parsed document into its model and writes the model out again.
using RoundTrip = std::function<QByteArray(const QDomDocument&)>;

template <typename WriteFunction>
QByteArray written(WriteFunction write)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    write(writer);
    return text;
}

QByteArray busDefinitionRoundTrip(const QDomDocument& document)
{
    const auto definition = BusDefinitionReader().createBusDefinitionFrom(document);
    return written([&](QXmlStreamWriter& writer) { BusDefinitionWriter().writeBusDefinition(writer, definition); });
}

QByteArray abstractionDefinitionRoundTrip(const QDomDocument& document)
{
    const auto definition = AbstractionDefinitionReader().createAbstractionDefinitionFrom(document);
    return written([&](QXmlStreamWriter& writer) {
        AbstractionDefinitionWriter().writeAbstractionDefinition(writer, definition);
    });
}

QByteArray catalogRoundTrip(const QDomDocument& document)
{
    const auto catalog = CatalogReader().createCatalogFrom(document);
    return written([&](QXmlStreamWriter& writer) { CatalogWriter().writeCatalog(writer, catalog); });
}

RoundTrip roundTripFor(const QString& rootName)
{
    if (rootName == QLatin1String("ipxact:busDefinition"))
    {
        return busDefinitionRoundTrip;
    }
    if (rootName == QLatin1String("ipxact:abstractionDefinition"))
    {
        return abstractionDefinitionRoundTrip;
    }
    if (rootName == QLatin1String("ipxact:catalog"))
    {
        return catalogRoundTrip;
    }
    return RoundTrip();
}

// Unchanged means that the written document, read and written once more, gives the same text.
QString writtenBackState(const QDomDocument& document, const RoundTrip& roundTrip)
{
    const QByteArray first = roundTrip(document);
    QDomDocument reread;
    if (!XmlParser::parse(first, reread))
    {
        return QStringLiteral("written back unreadable");
    }
    return roundTrip(reread) == first ? QStringLiteral("written back unchanged")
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

    const RoundTrip roundTrip = roundTripFor(root.tagName());
    if (roundTrip)
    {
        out << ": " << writtenBackState(document, roundTrip);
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
