/*
 * Checks how a highlight style survives storage: written through settings as a variant, streamed
 * as raw bytes, and rebuilt from variants that hold something else. The type registration in
 * initTestCase comes before the tests, because QSettings can only save a custom type whose stream
 * operators are registered.
 */
#include <mainwindow/shared/HighlightStyleDesc.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_HighlightStyleDesc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedInSettingsAndReadBack();
    void streamOrderIsColourBoldItalic();
    void otherValuesGiveTheDefault();
};

void tst_HighlightStyleDesc::initTestCase()
{
    // Called twice to show that repeating the registration does no harm; the name must still
    // resolve to the one type id.
    registerHighlightStyleType();
    registerHighlightStyleType();
    QCOMPARE(QMetaType::type("HighlightStyleDesc"), qMetaTypeId<HighlightStyleDesc>());
}

void tst_HighlightStyleDesc::storedInSettingsAndReadBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("styles.ini");
    HighlightStyleDesc style;
    style.color = QColor(10, 20, 30);
    style.bold = true;
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Editor/Highlight/APIFunc", QVariant::fromValue(style));
    }
    // The first settings object is destroyed by now, which has flushed its value to the file.
    QSettings settings(path, QSettings::IniFormat);
    const HighlightStyleDesc read = HighlightStyleDesc::fromVariant(settings.value("Editor/Highlight/APIFunc"));
    QCOMPARE(read.color, style.color);
    QVERIFY(read.bold);
    QVERIFY(!read.italic);
}

void tst_HighlightStyleDesc::streamOrderIsColourBoldItalic()
{
    HighlightStyleDesc style;
    style.color = Qt::darkGreen;
    style.italic = true;
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        out << style;
    }
    QDataStream in(data);
    QColor colour;
    // Both flags start opposite to the expected values, so a swapped order or a failed read shows
    // up.
    bool bold = true;
    bool italic = false;
    in >> colour >> bold >> italic;
    QCOMPARE(colour, QColor(Qt::darkGreen));
    QVERIFY(!bold);
    QVERIFY(italic);
}

void tst_HighlightStyleDesc::otherValuesGiveTheDefault()
{
    // A colour name is not parsed: the string gives plain black, as does the invalid variant that
    // a missing key yields.
    const HighlightStyleDesc style = HighlightStyleDesc::fromVariant(QVariant(QStringLiteral("red")));
    QCOMPARE(style.color, QColor(Qt::black));
    QVERIFY(!style.bold);
    QVERIFY(!style.italic);
    QCOMPARE(HighlightStyleDesc::fromVariant(QVariant()).color, QColor(Qt::black));
}

QTEST_MAIN(tst_HighlightStyleDesc)
#include "tst_HighlightStyleDesc.moc"
