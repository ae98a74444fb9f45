// Rebuilding the VLNV editor's completion tree over a library of 10,000 components, without and
// with the implementation filter, against a bare walk of the library's VLNV tree.
// Run by hand: ./bench_VLNVEditor

#include <common/VLNVEditor.h>

#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
const int documents = 10000;

// Spreads the components evenly: 10 vendors with 10 libraries each and 100 components in each
// library. Index 1234 becomes vendor4, lib34, comp1234.comp and is hardware, as 1234 % 4 is 2.
QByteArray component(int index)
{
    // Every fourth component is software, so the filter has something to drop.
    const QString implementation = index % 4 == 0 ? QStringLiteral("SW") : QStringLiteral("HW");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:component "
        "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" xmlns:corvena=\"http://corvena\">\n"
        "<ipxact:vendor>vendor%1</ipxact:vendor>\n<ipxact:library>lib%2</ipxact:library>\n"
        "<ipxact:name>comp%3.comp</ipxact:name>\n<ipxact:version>1.0</ipxact:version>\n"
        "<ipxact:vendorExtensions><corvena:cvn_attributes><corvena:cvn_implementation>%4"
        "</corvena:cvn_implementation></corvena:cvn_attributes></ipxact:vendorExtensions>\n</ipxact:component>\n")
        .arg(index % 10).arg(index % 100).arg(index).arg(implementation).toUtf8();
}

// Visits every item below the given one and counts those at version level. This is the least work
// any rebuild from the tree has to do, and the count also serves as a check at the end.
int walk(const LibraryItem* item)
{
    int versions = item->getLevel() == LibraryItem::VERSION ? 1 : 0;
    for (int i = 0; i < item->getNumberOfChildren(); ++i)
    {
        versions += walk(item->getChild(i));
    }
    return versions;
}

// The fastest of a few runs, in milliseconds.
template <typename Work>
double best(Work work, int runs = 5)
{
    // A negative value marks that nothing has been measured yet, so the first run is always taken.
    // Runs of 12, 9 and 11 ms give 9: the fastest is the one least disturbed by other work on the
    // machine.
    double fastest = -1;
    for (int i = 0; i < runs; ++i)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        const double elapsed = timer.nsecsElapsed() / 1e6;
        fastest = fastest < 0 ? elapsed : qMin(fastest, elapsed);
    }
    return fastest;
}
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settingsFolder;
    QTemporaryDir libraryFolder;
    // The format, path and names together decide which file a default QSettings opens. They are
    // set before the first one is created, so that the benchmark uses the temporary folder and
    // leaves the user's own settings alone.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    QCoreApplication::setOrganizationName(QStringLiteral("XAL"));
    QCoreApplication::setApplicationName(QStringLiteral("CorvenaBench"));

    for (int i = 0; i < documents; ++i)
    {
        QFile file(libraryFolder.path() + QStringLiteral("/c%1.xml").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(component(i)) < 0)
        {
            std::fprintf(stderr, "could not write the library\n");
            return 1;
        }
    }
    // Must be stored before the handler is created and scans, as this entry names the folder with
    // the documents just written.
    QSettings().setValue(QStringLiteral("Library/ActiveLocations"), QStringList{libraryFolder.path()});

    LibraryHandler handler;
    handler.rescanLibrary();
    // The editor is given the addresses of the handler and the window, so both are declared before
    // it and destroyed after it.
    QWidget window;
    VLNVEditor editor(VLNV::COMPONENT, &handler, &window, &window);
    // The same ending that component() gives every name.
    editor.addNameExtension(QStringLiteral(".comp"));

    int versions = 0;
    std::printf("bare walk of the VLNV tree, %d documents: %.2f ms\n", documents,
        best([&] { versions = walk(handler.getTreeRoot()); }));
    std::printf("completion tree rebuild, no filter: %.2f ms\n", best([&] { editor.updateFiltering(); }));
    // Of the 10,000 components 2,500 are software, which leaves 7,500 for the filtered tree. The
    // filter is switched on outside the measured work.
    editor.setImplementationFilter(true, CorvenaAttribute::HW);
    std::printf("completion tree rebuild, HW filter (models cached by the scan): %.2f ms\n",
        best([&] { editor.updateFiltering(); }));
    // The run succeeds only if the walk found exactly one version for each document written;
    // timings over an incomplete library end with exit code 1.
    return versions == documents ? 0 : 1;
}
