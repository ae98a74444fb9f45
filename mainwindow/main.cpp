// Until the main window exists, Corvena lists the documents of a library folder on the console:
// each document's kind and VLNV, and each file that does not parse with the place it fails.

#include <docmodel/common/XmlParser.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QDomDocument>
#include <QTextStream>

namespace
{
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
    out << kind << ' ' << vlnv.join(':') << '\n';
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
