// Reads and writes a document frame holding 10,000 parameters, each with a vector and a foreign
// vendor extension, and compares with a plain DOM parse of the same file. Also reports the heap
// the model holds once the parsed DOM is gone, against the file size and the DOM's own heap.
//
//   bench_DocumentFrame [parameters] [rounds] [crlf]
//   crlf   the file ends its lines with a carriage return and a line feed, as on Windows

#include <tests/docmodel/common/FrameDocument.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <malloc.h>

namespace
{
// Builds the file in memory, so no disk access enters the timings. The line breaks inside the raw
// strings are part of the document and are plain line feeds, which the crlf option relies on.
QByteArray frameWithParameters(int count)
{
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<ipxact:design xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" xmlns:x="urn:x">
  <ipxact:vendor>corvena.org</ipxact:vendor><ipxact:library>bench</ipxact:library>
  <ipxact:name>frame</ipxact:name><ipxact:version>1.0</ipxact:version>
  <ipxact:parameters>
)";
    for (int i = 0; i < count; ++i)
    {
        const QByteArray n = QByteArray::number(i);
        // The index goes into the id, the name, the value and the note: parameter 3 has the id p3,
        // the name P3 and the value 3. No two parameters are therefore alike.
        xml += R"(    <ipxact:parameter parameterId="p)" + n + R"(" type="int" resolve="user">
      <ipxact:name>P)" + n + R"(</ipxact:name>
      <ipxact:vectors><ipxact:vector><ipxact:left>31</ipxact:left><ipxact:right>0</ipxact:right></ipxact:vector></ipxact:vectors>
      <ipxact:value>)" + n + R"(</ipxact:value>
      <ipxact:vendorExtensions><x:hint level="2"><x:note>tool data )" + n + R"(</x:note></x:hint></ipxact:vendorExtensions>
    </ipxact:parameter>
)";
    }
    xml += "  </ipxact:parameters>\n</ipxact:design>\n";
    return xml;
}

// The bytes currently handed out by the allocator, not the size of the process. Only differences
// between two calls mean anything here, since the program's other allocations are counted as well.
size_t heapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

// For example, 5 rounds in 250,000,000 ns are 20 documents per second.
double perSecond(int rounds, qint64 nanoseconds)
{
    return rounds * 1e9 / double(nanoseconds);
}
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int count = arguments.size() > 1 ? arguments.at(1).toInt() : 10000;
    const int rounds = arguments.size() > 2 ? arguments.at(2).toInt() : 5;
    QTextStream out(stdout);

    const bool crlf = arguments.size() > 3 && arguments.at(3) == QLatin1String("crlf");
    QByteArray file = frameWithParameters(count);
    if (crlf)
    {
        // Done before the size is printed, so the size and the ratio of model to file both refer
        // to the longer text.
        file.replace("\n", "\r\n");
    }
    out << "file: " << count << " parameters, " << file.size() << " bytes" << (crlf ? ", CR LF line ends" : "")
        << "; " << rounds << " rounds\n";

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
    {
        // The DOM lives inside the loop, so the time covers making it and tearing it down as well
        // as the parse.
        QDomDocument dom;
        XmlParser::parse(file, dom);
    }
    const qint64 parseTime = timer.nsecsElapsed();

    timer.restart();
    QSharedPointer<FrameDocument::Kind> document;
    for (int i = 0; i < rounds; ++i)
    {
        // Starts from the bytes again, so this time includes a parse of its own and can be set
        // against the parse time above. The last model is kept for the writing loop.
        document = FrameDocument::read(file);
    }
    const qint64 readTime = timer.nsecsElapsed();

    timer.restart();
    QByteArray written;
    for (int i = 0; i < rounds; ++i)
    {
        written = FrameDocument::write(document);
    }
    const qint64 writeTime = timer.nsecsElapsed();

    out << "DOM parse only:        " << perSecond(rounds, parseTime) << " documents/s\n";
    out << "read (parse + model):  " << perSecond(rounds, readTime) << " documents/s ("
        << double(readTime) / parseTime << " x the DOM parse)\n";
    out << "write:                 " << perSecond(rounds, writeTime) << " documents/s, " << written.size()
        << " bytes\n";

    // The old model has to go before the heap is measured. Were it released only by the assignment
    // further down, its memory would be subtracted from the new model's, and the difference would
    // come out near zero.
    document.clear();
    const size_t before = heapInUse();
    {
        QDomDocument dom;
        XmlParser::parse(file, dom);
        // Measured while the DOM is still alive; the end of the block frees it, so that the next
        // baseline is taken without it.
        out << "heap of the parsed DOM alone: " << (heapInUse() - before) << " bytes\n";
    }
    const size_t empty = heapInUse();
    document = FrameDocument::read(file);
    const size_t model = heapInUse() - empty;
    out << "heap held by the model after the DOM is gone: " << model << " bytes ("
        << double(model) / file.size() << " x the file size)\n";
    // Counts taken from the measured model itself, to show that the heap figure belongs to one
    // that really holds the parameters and the foreign extension.
    out << "parameters: " << document->getParameters()->size() << ", foreign extensions of the first: "
        << document->getParameters()->first()->getVendorExtensions()->size() << "\n";
    return 0;
}
