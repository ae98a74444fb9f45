/*
 * Sends views through ViewReader and ViewWriter and compares the XML on both sides. read() and
 * write() are the two halves of the round trip that the tests combine. Text from elsewhere is
 * compared in the canonical form of XmlFixture, the writer's own output byte by byte. The written
 * view is also put into a component and checked against the schema, and the views of a sample
 * component are read and written back.
 */
#include "SchemaCheck.h"
#include "XmlFixture.h"

#include <docmodel/component/ViewReader.h>
#include <docmodel/component/ViewWriter.h>

#include <QDomNodeList>
#include <QtTest>

namespace
{
// The second identifier has only empty parts, so the round trip also shows that "::" is kept and
// not dropped.
const QByteArray FULL_VIEW = R"(
<ipxact:view>
  <ipxact:name>rtl</ipxact:name>
  <ipxact:displayName>RTL view</ipxact:displayName>
  <ipxact:description>Synthesis</ipxact:description>
  <ipxact:isPresent>1</ipxact:isPresent>
  <ipxact:envIdentifier>verilog:*Synthesis:</ipxact:envIdentifier>
  <ipxact:envIdentifier>::</ipxact:envIdentifier>
  <ipxact:componentInstantiationRef>rtl_inst</ipxact:componentInstantiationRef>
  <ipxact:designInstantiationRef>design_inst</ipxact:designInstantiationRef>
  <ipxact:designConfigurationInstantiationRef>cfg_inst</ipxact:designConfigurationInstantiationRef>
</ipxact:view>)";
}

// Writing "ipxact:view": order, conditions, round trip, the schema and the standard's sample.
class tst_ViewWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void writesOnlyWhatIsGiven();
    void writtenViewPassesSchema();
    void sampleComponentViewsComeBack();
};

namespace
{
QSharedPointer<View> read(const QByteArray& xml)
{
    QDomDocument document;
    return ViewReader().createViewFrom(XmlFixture::parse(xml, document));
}

QByteArray write(QSharedPointer<View> view)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { ViewWriter().writeView(writer, view); });
}
}

void tst_ViewWriter::roundTrip()
{
    const QByteArray first = write(read(FULL_VIEW));
    QCOMPARE(XmlFixture::canonical(first), XmlFixture::canonical(FULL_VIEW));
    // From the second pass on the bytes have to be the same: reading the writer's output and
    // writing it again changes nothing.
    QCOMPARE(write(read(first)), first);
}

void tst_ViewWriter::writesOnlyWhatIsGiven()
{
    auto view = QSharedPointer<View>::create();
    view->addEnvIdentifier(QSharedPointer<View::EnvironmentIdentifier>::create());
    // The name is written even when it is empty, while the other empty values leave no element. An
    // identifier with three empty parts still gives its two colons.
    QCOMPARE(write(view), QByteArray("<ipxact:view><ipxact:name></ipxact:name>"
                                     "<ipxact:envIdentifier>::</ipxact:envIdentifier></ipxact:view>"));
}

void tst_ViewWriter::writtenViewPassesSchema()
{
    SKIP_WITHOUT_SCHEMA();

    auto view = read(FULL_VIEW);
    // The component below holds only a component instantiation, "rtl_inst". The other two
    // references would name instantiations that are not in it, so they are cleared first.
    view->setDesignInstantiationRef(QString());
    view->setDesignConfigurationInstantiationRef(QString());
    const QByteArray instantiation = "<ipxact:componentInstantiation><ipxact:name>rtl_inst</ipxact:name>"
                                     "</ipxact:componentInstantiation>";
    QString report;
    QVERIFY2(SchemaCheck::validate(XmlFixture::component(write(view), instantiation, QByteArray()), &report),
             qPrintable(report));
}

void tst_ViewWriter::sampleComponentViewsComeBack()
{
    const QString path = SchemaCheck::findSample(QStringLiteral("SampleComponent.xml"));
    if (path.isEmpty())
        QSKIP("The standard's sample component is not available");

    QDomDocument document;
    QVERIFY(XmlParser::parseFile(path, document));
    const QDomNodeList views = document.elementsByTagName(QStringLiteral("ipxact:view"));
    // Without this check a document without views would pass, as the loop would compare nothing.
    QVERIFY(views.count() > 0);

    for (int i = 0; i < views.count(); ++i)
    {
        const auto view = ViewReader().createViewFrom(views.at(i));
        QCOMPARE(XmlFixture::canonical(write(view)), XmlFixture::canonical(views.at(i)));
    }
}

QTEST_GUILESS_MAIN(tst_ViewWriter)

#include "tst_ViewWriter.moc"
