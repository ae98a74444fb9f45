/*
 * Walks the compiled-in resource tree and loads what it finds, then checks by sample that both
 * path spellings give a drawable icon and that the splash has its fixed size.
 */
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QtTest>

// Every icon and image the program names must be compiled in and load, whichever of the two
// resource path forms names it.
class tst_Icons : public QObject
{
    Q_OBJECT

private slots:
    void everyResourceImageLoads();
    void bothPathFormsNameTheSameResource_data();
    void bothPathFormsNameTheSameResource();
    void splashHasItsSize();
};

void tst_Icons::everyResourceImageLoads()
{
    int count = 0;
    QDirIterator it(QStringLiteral(":/icons"), QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        // The iterator also returns directories, which would fail to load as images.
        if (it.fileInfo().isFile())
        {
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++count;
        }
    }
    // Without a minimum count, an absent resource tree would pass, as the loop would run zero
    // times.
    QVERIFY(count > 90);
}

void tst_Icons::bothPathFormsNameTheSameResource_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("rooted") << ":/icons/common/graphics/hw-component.png";
    QTest::newRow("relative") << ":icons/common/graphics/hw-component.png";
    QTest::newRow("plug-in icon") << ":icons/verilogGenerator.png";
}

void tst_Icons::bothPathFormsNameTheSameResource()
{
    QFETCH(QString, path);
    // A QIcon built from a wrong path is not null itself; asking for a pixmap shows whether the
    // image was found.
    QVERIFY(!QIcon(path).pixmap(24, 24).isNull());
}

void tst_Icons::splashHasItsSize()
{
    QCOMPARE(QImage(QStringLiteral(":/common/graphics/splash.png")).size(), QSize(600, 400));
}

QTEST_MAIN(tst_Icons)
#include "tst_Icons.moc"
