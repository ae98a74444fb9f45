/*
 * Checks that one dialer, by typed text and by its options, narrows both library views to the same
 * documents. Before each test a fresh temporary library of three components and one catalog is
 * written, scanned by a new handler and joined to a new dialer. The tests then work the dialer and
 * read the rows back from the models behind the two views. Both readers return sorted
 * vendor:library:name texts, so a single expected list serves the tree and the hierarchy.
 */
#include "LibraryViewsFixture.h"

#include <library/HierarchyWidget.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeWidget.h>
#include <library/VLNVDialer.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;
using namespace LibraryViewsFixture;

class tst_LibraryDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabsInOrder();
    void oneDialerFiltersBothViews_data();
    void oneDialerFiltersBothViews();
    void optionsFilterBothViews();
    void withoutDialerTheViewsShowEverything();

private:
    QStringList treeVendors() const;
    QStringList hierarchyRows() const;

    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> libraryDir_;
    QScopedPointer<VLNVDialer> dialer_;
    // Declared after dialer_, so it is also destroyed first when the test object goes; it was
    // constructed with a bare pointer to the dialer.
    QScopedPointer<LibraryHandler> handler_;
};

void tst_LibraryDock::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_LibraryDock::init()
{
    libraryDir_.reset(new QTemporaryDir);
    const QString root = libraryDir_->path();
    write(root, VLNV(VLNV::COMPONENT, "acme", "ip", "uart", "1.0"),
        component(VLNV(VLNV::COMPONENT, "acme", "ip", "uart", "1.0"), "HW"));
    write(root, VLNV(VLNV::COMPONENT, "acme", "ip", "spi", "1.0"),
        component(VLNV(VLNV::COMPONENT, "acme", "ip", "spi", "1.0"), "HW"));
    write(root, VLNV(VLNV::COMPONENT, "beta", "sw", "app", "1.0"),
        component(VLNV(VLNV::COMPONENT, "beta", "sw", "app", "1.0"), "SW"));
    write(root, VLNV(VLNV::CATALOG, "beta", "cat", "all", "1.0"), document("ipxact:catalog", "beta", "cat", "all", "1.0"));

    setActiveLocations({root});
    // Replacing the dialer here relies on cleanup() having dropped the previous handler, which
    // held a pointer to the previous dialer.
    dialer_.reset(new VLNVDialer);
    handler_.reset(new LibraryHandler(dialer_.data(), nullptr));
    // Connected before the scan, so a refresh signalled while the library is read already reaches
    // the dialer.
    connect(handler_.data(), &LibraryHandler::refreshDialer, dialer_.data(), &VLNVDialer::refreshLibrary);
    handler_->rescanLibrary();
    dialer_->setRootItem(handler_->getTreeRoot());
}

void tst_LibraryDock::cleanup()
{
    // The handler goes before the dialer it points to; the other order would leave it with a
    // dangling pointer during its own destruction.
    handler_.reset();
    dialer_.reset();
}

// Walks vendor, library and name rows and makes one text per name row, for example acme:ip:uart.
// Rows below a name are not visited, and a vendor or library without children adds nothing.
QStringList tst_LibraryDock::treeVendors() const
{
    const QAbstractItemModel* model = handler_->treeWidget()->view()->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const QModelIndex vendor = model->index(row, 0);
        for (int library = 0; library < model->rowCount(vendor); ++library)
        {
            const QModelIndex libraryIndex = model->index(library, 0, vendor);
            for (int name = 0; name < model->rowCount(libraryIndex); ++name)
            {
                texts << vendor.data().toString() + ":" + libraryIndex.data().toString() + ":"
                        + model->index(name, 0, libraryIndex).data().toString();
            }
        }
    }
    // Sorted so that the comparison does not depend on the order in which the view shows its rows.
    texts.sort();
    return texts;
}

QStringList tst_LibraryDock::hierarchyRows() const
{
    const QAbstractItemModel* model = handler_->hierarchyWidget()->view()->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        // Keeps the first three parts of a top-level row, so a text such as acme:ip:uart:1.0
        // becomes acme:ip:uart and can be compared with the tree's texts.
        texts << model->index(row, 0).data().toString().section(':', 0, 2);
    }
    texts.sort();
    return texts;
}

void tst_LibraryDock::tabsInOrder()
{
    QCOMPARE(handler_->count(), 2);
    QCOMPARE(handler_->tabText(0), QString("VLNV Tree"));
    QCOMPARE(handler_->tabText(1), QString("Hierarchy"));
    QCOMPARE(handler_->widget(0), static_cast<QWidget*>(handler_->treeWidget()));
    QCOMPARE(handler_->widget(1), static_cast<QWidget*>(handler_->hierarchyWidget()));
}

void tst_LibraryDock::oneDialerFiltersBothViews_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    const QStringList all = {"acme:ip:spi", "acme:ip:uart", "beta:cat:all", "beta:sw:app"};
    QTest::newRow("nothing typed") << 0 << QString() << all;
    // Typed without a wildcard, ac must still find acme.
    QTest::newRow("vendor prefix") << 0 << "ac" << QStringList({"acme:ip:spi", "acme:ip:uart"});
    QTest::newRow("vendor matching nothing") << 0 << "zz" << QStringList();
    // An a anywhere in the name is enough: uart, all and app have one, spi does not.
    QTest::newRow("name with a wildcard") << 2 << "*a*" << QStringList({"acme:ip:uart", "beta:cat:all", "beta:sw:app"});
    // The question mark asks for one more character after spi, so the document named spi itself is
    // not matched.
    QTest::newRow("exact name") << 2 << "spi?" << QStringList();
}

void tst_LibraryDock::oneDialerFiltersBothViews()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    // The number in the data row picks a combo box by its position among the dialer's children, so
    // rearranging the dialer's boxes changes which field is typed into. The text goes in key by
    // key, as from a user.
    QTest::keyClicks(dialer_->findChildren<QComboBox*>().at(box)->lineEdit(), typed);
    QCOMPARE(treeVendors(), expected);
    QCOMPARE(hierarchyRows(), expected);
}

void tst_LibraryDock::optionsFilterBothViews()
{
    Utils::FilterOptions options;
    // Without catalogs beta:cat:all goes, and without software beta:sw:app goes, which leaves the
    // two hardware components.
    options.type.catalogs_ = false;
    options.implementation.sw_ = false;
    dialer_->setFilters(options);
    const QStringList hardware = {"acme:ip:spi", "acme:ip:uart"};
    QCOMPARE(treeVendors(), hardware);
    QCOMPARE(hierarchyRows(), hardware);
}

void tst_LibraryDock::withoutDialerTheViewsShowEverything()
{
    // The new handler is constructed before reset() deletes the one from init(). It reads the same
    // active location, so with no dialer all four documents written there must appear.
    handler_.reset(new LibraryHandler(nullptr, nullptr));
    handler_->rescanLibrary();
    QCOMPARE(handler_->count(), 2);
    QCOMPARE(treeVendors().size(), 4);
}

QTEST_MAIN(tst_LibraryDock)
#include "tst_LibraryDock.moc"
