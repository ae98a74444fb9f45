// What the library's open and save of a component cost when one vendor extension of another tool
// holds many attributes, as tools that store a table in attributes write it. The save writes the
// extension back as it was read; it should take time that grows with the attributes, as the open
// does. Each save is checked for every attribute, in the order the writer gives them.
//   bench_manyAttributes [--counts N,N,...]
//   --counts  attributes on the extension, one component each; 5000,40000,100000

#include "BenchTiming.h"

#include <library/DocumentIO.h>
#include <library/LibraryHandler.h>

#include <docmodel/common/XmlParser.h>

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
QTextStream out(stdout);

// Each size comes plain and with a comment the model keeps, which the save copies into place.
QString componentName(int count, bool withComment)
{
    return QStringLiteral("attributes%1%2").arg(count).arg(withComment ? QStringLiteral("commented") : QString());
}

QByteArray component(int count, bool withComment)
{
    QByteArray attributes;
    attributes.reserve(count * 24);
    for (int i = 0; i < count; ++i)
    {
        attributes += " cell" + QByteArray::number(i) + "=\"" + QByteArray::number(i * 7) + "\"";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:corvena=\"http://corvena.org/xmlns/1.0\">\n"
           "  <ipxact:vendor>vendor.test</ipxact:vendor><ipxact:library>bench</ipxact:library>\n"
           "  <ipxact:name>" + componentName(count, withComment).toUtf8() +
           "</ipxact:name><ipxact:version>1.0</ipxact:version>\n"
           + (withComment ? "  <!-- the cells of the table tool -->\n" : "") + "  <ipxact:vendorExtensions>\n"
           "    <table:cells xmlns:table=\"urn:vendor.test:table\"" + attributes + "/>\n"
           "  </ipxact:vendorExtensions>\n"
           "</ipxact:component>\n";
}

// The attributes of the extension as the file gives them, in the file's order. Taken from the
// text: a stream reader compares each attribute of a tag with every other one before it.
QStringList writtenAttributes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(file.readAll());
    const int start = text.indexOf(QLatin1String("<table:cells "));
    const int end = text.indexOf(QLatin1Char('>'), start);
    QStringList attributes;
    const QRegularExpression attribute(QStringLiteral("(\\S+)=\"([^\"]*)\""));
    for (auto match = attribute.globalMatch(text.mid(start, end - start)); match.hasNext();)
    {
        const QRegularExpressionMatch found = match.next();
        attributes.append(found.captured(1) + QLatin1Char('=') + found.captured(2));
    }
    return attributes;
}

// The declaration first, then every attribute by name, each with its value.
QStringList expectedAttributes(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
    {
        names.append(QStringLiteral("cell%1").arg(i));
    }
    names.sort();
    QStringList attributes{QStringLiteral("xmlns:table=urn:vendor.test:table")};
    for (const QString& name : names)
    {
        attributes.append(name + QLatin1Char('=') + QString::number(name.mid(4).toInt() * 7));
    }
    return attributes;
}

void measure(LibraryHandler& library, int count, bool withComment)
{
    const VLNV vlnv(VLNV::COMPONENT, QStringLiteral("vendor.test"), QStringLiteral("bench"),
        componentName(count, withComment), QStringLiteral("1.0"));
    // Read from the file as the library reads a document it has not cached.
    QFile file(library.getPath(vlnv));
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    QElapsedTimer timer;
    timer.start();
    QDomDocument document;
    XmlParser::parse(content, document);
    const QSharedPointer<Document> model = DocumentIO::read(VLNV::COMPONENT, document);
    const double open = timer.nsecsElapsed() / 1e6;
    if (!model)
    {
        out << vlnv.getName() << ": not in the library\n";
        return;
    }
    timer.restart();
    const bool saved = library.writeModelToFile(model);
    const double save = timer.nsecsElapsed() / 1e6;
    QFile written(library.getPath(vlnv));
    written.open(QIODevice::ReadOnly);
    const bool kept = saved && writtenAttributes(library.getPath(vlnv)) == expectedAttributes(count) &&
        (!withComment || written.readAll().contains("<!-- the cells of the table tool -->"));
    out << count << " attributes" << (withComment ? ", with a comment" : "") << ": open " << open << " ms, save "
        << save << " ms, "
        << (kept ? "every attribute written in order" : (saved ? "CONTENT LOST OR REORDERED" : "SAVE FAILED"))
        << "\n";
    out.flush();
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int countsAt = arguments.indexOf(QStringLiteral("--counts"));
    QList<int> counts;
    for (const QString& text : (countsAt > 0 ? arguments.value(countsAt + 1) : QStringLiteral("5000,40000,100000"))
             .split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
        counts.append(std::max(1, text.toInt()));
    }

    QTemporaryDir folder;
    QCoreApplication::setOrganizationName(QStringLiteral("CorvenaBench"));
    QCoreApplication::setApplicationName(QStringLiteral("ManyAttributes"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());

    const QString library = folder.path() + QStringLiteral("/lib");
    QDir().mkpath(library);
    for (int count : counts)
    {
        for (bool withComment : {false, true})
        {
            QFile output(library + QLatin1Char('/') + componentName(count, withComment) + QStringLiteral(".xml"));
            output.open(QIODevice::WriteOnly);
            output.write(component(count, withComment));
        }
    }
    QSettings().setValue(QStringLiteral("Library/ActiveLocations"), QStringList(library));

    LibraryHandler handler;
    handler.rescanLibrary();

    out << "load average " << loadAverage() << " (a shared machine: other builds may run)\n";
    for (int count : counts)
    {
        measure(handler, count, false);
        measure(handler, count, true);
    }
    out << "load average " << loadAverage() << "\n";
    return 0;
}
