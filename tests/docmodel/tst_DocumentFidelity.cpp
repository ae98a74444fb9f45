#include "DocumentKinds.h"

#include <SchemaCheck.h>
#include <XmlLeaves.h>

#include <QFile>
#include <QtTest>

// Documents of every kind read and written back: nothing added, lost or moved, and a second save
// gives the same bytes.
class tst_DocumentFidelity : public QObject
{
    Q_OBJECT

private slots:
    void samplesComeBack_data();
    void samplesComeBack();
    void annotatedSamplesKeepEveryAttribute_data();
    void annotatedSamplesKeepEveryAttribute();
};

namespace
{
// The frame writes its one schema location, whatever the file gave.
QByteArray sample(const QString& fileName)
{
    QFile file(SchemaCheck::findSample(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document with an xml:id and an attribute of another tool on every element, the way
// traceability flows annotate documents.
QByteArray annotated(const QByteArray& xml)
{
    QDomDocument document;
    XmlParser::parse(xml, document);
    QDomElement root = document.documentElement();
    root.setAttribute(QStringLiteral("xmlns:trace"), QStringLiteral("urn:vendor.test:trace"));
    int count = 0;
    QVector<QDomElement> elements{root};
    while (!elements.isEmpty())
    {
        QDomElement element = elements.takeLast();
        const QString number = QString::number(count++);
        element.setAttribute(QStringLiteral("xml:id"), QStringLiteral("e") + number);
        element.setAttribute(QStringLiteral("trace:mark"), number);
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        {
            elements.append(child);
        }
    }
    return document.toByteArray();
}

QStringList withoutSchemaLocation(QStringList leaves)
{
    const QRegularExpression rootSchemaLocation(QStringLiteral("^/[^/]+@xsi:schemaLocation="));
    leaves.erase(std::remove_if(leaves.begin(), leaves.end(),
                     [&](const QString& leaf) { return rootSchemaLocation.match(leaf).hasMatch(); }),
        leaves.end());
    return leaves;
}
}

void tst_DocumentFidelity::samplesComeBack_data()
{
    QTest::addColumn<QString>("fileName");
    for (const char* name : {"SampleAbstractionDefinition_RTL.xml", "SampleAbstractionDefinition_TLM.xml",
             "SampleBusDefinitionExtension.xml", "SampleCatalog.xml", "SampleComponent.xml", "SampleDesign.xml",
             "SampleDesignConfiguration.xml"})
    {
        QTest::newRow(name) << QString(name);
    }
}

void tst_DocumentFidelity::samplesComeBack()
{
    QFETCH(QString, fileName);
    const QString path = SchemaCheck::findSample(fileName);
    if (path.isEmpty())
    {
        QSKIP("The standard's samples are not available");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();

    const QByteArray first = DocumentKinds::write(DocumentKinds::read(input));
    const QStringList lost = XmlLeaves::missing(withoutSchemaLocation(XmlLeaves::of(input)), XmlLeaves::of(first));
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));

    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(first, &report), qPrintable(report));
    }
}

void tst_DocumentFidelity::annotatedSamplesKeepEveryAttribute_data()
{
    samplesComeBack_data();
}

void tst_DocumentFidelity::annotatedSamplesKeepEveryAttribute()
{
    QFETCH(QString, fileName);
    const QByteArray input = annotated(sample(fileName));
    if (input.isEmpty())
    {
        QSKIP("The standard's samples are not available");
    }

    const QByteArray first = DocumentKinds::write(DocumentKinds::read(input));
    const QStringList lost = XmlLeaves::missing(withoutSchemaLocation(XmlLeaves::of(input)), XmlLeaves::of(first));
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));
}

QTEST_GUILESS_MAIN(tst_DocumentFidelity)
#include "tst_DocumentFidelity.moc"
