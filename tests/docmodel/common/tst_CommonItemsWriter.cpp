/*
 * Checks what the common writer puts out at the edges: empty identifiers, empty or null
 * containers, and null entries inside lists. Each test lets the writer work on a stream supplied
 * by XmlFixture::written and compares the collected text exactly. An identifier keeps its elements
 * even when empty, while an empty list leaves no trace, not even its container element.
 */
#include "XmlFixture.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/VLNV.h>

#include <QtTest>

namespace
{
class Writer : public CommonItemsWriter
{
public:
    using CommonItemsWriter::writeConfigurableElementValues;
    using CommonItemsWriter::writeIsPresent;
    using CommonItemsWriter::writeParameters;
    using CommonItemsWriter::writeVLNVElements;
    using CommonItemsWriter::writeVendorExtensions;
};

class Element : public Extendable
{
};
}

class tst_CommonItemsWriter : public QObject
{
    Q_OBJECT

private slots:
    void emptyVlnvWritesFourElements();
    void emptyItemsWriteNothing();
    void nullEntriesAreSkipped();
};

void tst_CommonItemsWriter::emptyVlnvWritesFourElements()
{
    // The four elements appear in a fixed order even when there is nothing to put in them.
    QCOMPARE(XmlFixture::written([](QXmlStreamWriter& writer) { Writer().writeVLNVElements(writer, VLNV()); }),
        QString("<ipxact:vendor></ipxact:vendor><ipxact:library></ipxact:library>"
                "<ipxact:name></ipxact:name><ipxact:version></ipxact:version>"));
}

void tst_CommonItemsWriter::emptyItemsWriteNothing()
{
    const QString written = XmlFixture::written([](QXmlStreamWriter& writer) {
        const Writer items;
        items.writeIsPresent(writer, QString());
        items.writeParameters(writer, QSharedPointer<QList<QSharedPointer<Parameter>>>(new QList<QSharedPointer<Parameter>>()));
        // The braces make a null pointer, as opposed to the empty list just before. Both must give
        // no output, so the writer has to test the pointer before it looks at the size.
        items.writeParameters(writer, {});
        items.writeConfigurableElementValues(writer,
            QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>(new QList<QSharedPointer<ConfigurableElementValue>>()),
            RetainedElements(), "ipxact:configurableElementValues");
        // Here the element exists but its extension list is empty; the next call passes no element
        // at all.
        items.writeVendorExtensions(writer, QSharedPointer<Element>(new Element()));
        items.writeVendorExtensions(writer, {});
    });
    // One comparison covers the calls above together: a stray container tag from any of them would
    // show up here.
    QCOMPARE(written, QString());
}

void tst_CommonItemsWriter::nullEntriesAreSkipped()
{
    QSharedPointer<QList<QSharedPointer<Parameter>>> parameters(new QList<QSharedPointer<Parameter>>());
    // The null entry stands before the real one, so the writer has to step over it and go on;
    // stopping there would lose the parameter "id".
    parameters->append(QSharedPointer<Parameter>());
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setValueId("id");
    parameters->append(parameter);

    QSharedPointer<Element> element(new Element());
    // The same arrangement for extensions: null first, then one that has to be written.
    element->getVendorExtensions()->append(QSharedPointer<VendorExtension>());
    element->getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:v", "1")));

    const QString written = XmlFixture::written([&](QXmlStreamWriter& writer) {
        Writer().writeParameters(writer, parameters);
        Writer().writeVendorExtensions(writer, element);
    });
    // Only the identifier was set on the parameter, yet its name and value elements are written,
    // empty. The null entries leave no empty elements behind.
    QCOMPARE(written, QString(R"(<ipxact:parameters><ipxact:parameter parameterId="id"><ipxact:name></ipxact:name>)"
                              "<ipxact:value></ipxact:value></ipxact:parameter></ipxact:parameters>"
                              "<ipxact:vendorExtensions><corvena:v>1</corvena:v></ipxact:vendorExtensions>"));
}

QTEST_GUILESS_MAIN(tst_CommonItemsWriter)
#include "tst_CommonItemsWriter.moc"
