#include <mainwindow/IconSources.h>

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

// An icon is told by its picture: the theme's and the drawn ones by their resource, any other
// picture (a letter tile of a plug-in, say) by no source at all.
class tst_IconSources : public QObject
{
    Q_OBJECT

private slots:
    void everyResourceIconIsListed();
    void iconsAreToldByTheirPicture_data();
    void iconsAreToldByTheirPicture();
};

namespace
{
// As the ribbon takes a plug-in's icon: painted into a pixmap of the ribbon's size.
QIcon repainted(const QIcon& icon)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    icon.paint(&painter, 0, 0, 32, 32);
    painter.end();
    return QIcon(pixmap);
}

QIcon tile()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkBlue);
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("V"));
    painter.end();
    return QIcon(pixmap);
}
}

void tst_IconSources::everyResourceIconIsListed()
{
    int icons = 0;
    QDirIterator it(QStringLiteral(":/icons"), QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        it.next();
        icons += it.fileInfo().isFile() ? 1 : 0;
    }
    // And the splash picture.
    QCOMPARE(IconSources().count(), icons + 1);
}

void tst_IconSources::iconsAreToldByTheirPicture_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QString>("source");
    QTest::newRow("theme icon") << QIcon(":/icons/common/graphics/file-new.png")
                                << "breeze actions/32/document-new.svg: icons/common/graphics/file-new.png";
    QTest::newRow("drawn icon") << QIcon(":/icons/common/graphics/appicon.png")
                                << "drawn: icons/common/graphics/appicon.png";
    QTest::newRow("plug-in icon painted anew") << repainted(QIcon(":icons/verilogGenerator.png"))
                                               << "breeze actions/22/code-context.svg: icons/verilogGenerator.png";
    QTest::newRow("letter tile") << tile() << QString();
}

void tst_IconSources::iconsAreToldByTheirPicture()
{
    QFETCH(QIcon, icon);
    QFETCH(QString, source);
    QCOMPARE(IconSources().sourceOf(icon), source);
}

QTEST_MAIN(tst_IconSources)
#include "tst_IconSources.moc"
