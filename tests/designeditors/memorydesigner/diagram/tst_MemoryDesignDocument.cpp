#include "designeditors/framework/EditorLibraryFixture.h"

#include "MemoryDesignFixtures.h"

#include <designeditors/memorydesigner/diagram/MemoryDesignConstructor.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignerDiagram.h>
#include <designeditors/memorydesigner/diagram/MemoryLinkBuilder.h>

#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>

#include <QSignalSpy>
#include <QtTest>

using EditorLibraryFixture::Library;

class tst_MemoryDesignDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void setDesign_data();
    void setDesign();
    void displayOptionsStartSetAndFollowTheRibbon();
    void fieldItemsStayUnwidened();
    void refreshAfterRemovalLeavesEmptyDiagram();
    void fitInView_data();
    void fitInView();
    void showRequestsHelpAndNeverLocks();

private:
    QScopedPointer<Library> library_;
};

void tst_MemoryDesignDocument::initTestCase()
{
    library_.reset(new Library);
}

void tst_MemoryDesignDocument::setDesign_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("title");

    QTest::newRow("hierarchical view") << Library::vlnv(VLNV::COMPONENT, "top") << "structural" << QString()
        << "top (1.0) [Memory Design]";
    QTest::newRow("not a component") << Library::vlnv(VLNV::BUSDEFINITION, "bus") << "structural"
        << "Selected VLNV acme:ip:bus:1.0 is not valid." << QString();
    QTest::newRow("no view") << Library::vlnv(VLNV::COMPONENT, "top") << QString()
        << "Selected VLNV acme:ip:top:1.0 is not valid." << QString();
    QTest::newRow("component not in the library keeps the title") << Library::vlnv(VLNV::COMPONENT, "absent")
        << "structural" << "Could not find component acme:ip:absent:1.0." << "absent (1.0) [Memory Design]";
    QTest::newRow("flat view builds the top's own memories") << Library::vlnv(VLNV::COMPONENT, "top") << "rtl"
        << QString() << "top (1.0) [Memory Design]";
}

void tst_MemoryDesignDocument::setDesign()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, view);
    QFETCH(QString, error);
    MemoryDesignDocument document(library_->handler(), nullptr);
    QSignalSpy errors(&document, &TabDocument::errorMessage);

    QCOMPARE(document.setDesign(vlnv, view), error.isEmpty());

    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        QCOMPARE(errors.first().first().toString(), error);
    }
    QTEST(document.getTitle(), "title");
    QCOMPARE(document.getIdentifyingVLNV(), document.getTitle().isEmpty() ? VLNV() : vlnv);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MemoryDesignDocument::displayOptionsStartSetAndFollowTheRibbon()
{
    MemoryDesignDocument document(library_->handler(), nullptr);
    QVERIFY(document.setDesign(Library::vlnv(VLNV::COMPONENT, "top"), "structural"));
    const auto options = [&document] {
        return QVector<bool>{document.memoryItemsAreCondensed(), document.addressSpaceChainsAreFiltered(),
            document.addressSpaceSegmentsAreFiltered(), document.addressBlocksAreFiltered(),
            document.addressBlockRegistersAreFiltered(), document.fieldsAreFiltered()};
    };
    QCOMPARE(options(), QVector<bool>(6, true));

    QSignalSpy refreshed(&document, &TabDocument::refreshed);
    document.condenseMemoryItems(false);
    document.filterAddressSpaceChains(false);
    document.filterAddressSpaceSegments(false);
    document.filterAddressBlocks(false);
    document.filterAddressBlockRegisters(false);
    document.filterFields(false);

    QCOMPARE(options(), QVector<bool>(6, false));
    QCOMPARE(refreshed.count(), 6);
    QCOMPARE(document.getTitle(), QString("top (1.0) [Memory Design]"));
}

void tst_MemoryDesignDocument::fieldItemsStayUnwidened()
{
    MemoryDesignDocument document(library_->handler(), nullptr);
    QVERIFY(document.setDesign(Library::vlnv(VLNV::COMPONENT, "top"), "structural"));
    document.filterAddressBlockRegisters(false);
    document.filterFields(false);

    document.extendFieldItems();
    QCOMPARE(document.getFieldItemWidening(), 0);
    document.condenseFieldItems();
    QCOMPARE(document.getFieldItemWidening(), 0);
}

void tst_MemoryDesignDocument::refreshAfterRemovalLeavesEmptyDiagram()
{
    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignFixtures::singleMaster(hierarchy, QStringLiteral("0"));
    MemoryDesignDocument document(&hierarchy.library, nullptr);
    QVERIFY(document.setDesign(hierarchy.topVlnv(), QStringLiteral("structural")));
    document.filterAddressBlockRegisters(false);
    document.filterFields(false);
    QVERIFY(!document.getDiagram()->items().isEmpty());

    hierarchy.library.removeObject(hierarchy.topVlnv());
    QSignalSpy errors(&document, &TabDocument::errorMessage);
    QSignalSpy refreshed(&document, &TabDocument::refreshed);
    document.refresh();

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
        QStringLiteral("Could not find component corvena.org:sys:top:1.0."));
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(document.getDiagram()->items().isEmpty());
    QCOMPARE(document.getTitle(), QStringLiteral("top (1.0) [Memory Design]"));

    // Later ribbon and wheel actions find nothing to act on and touch nothing deleted.
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setDelta(-120);
    event.setModifiers(Qt::AltModifier);
    QApplication::sendEvent(document.getDiagram(), &event);
    document.condenseFieldItems();
    document.extendFieldItems();
    document.fitInView();
    QCOMPARE(document.getFieldItemWidening(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MemoryDesignDocument::fitInView_data()
{
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<bool>("withItems");
    QTest::addColumn<int>("zoom");

    QTest::newRow("empty scene keeps the zoom") << QSize(800, 600) << false << 100;
    QTest::newRow("view smaller than its scroll bars") << QSize(12, 12) << true << 30;
    QTest::newRow("large view is capped") << QSize(4000, 4000) << true << 300;
}

void tst_MemoryDesignDocument::fitInView()
{
    QFETCH(QSize, viewSize);
    QFETCH(bool, withItems);

    MemoryDesignDocument document(library_->handler(), nullptr);
    if (withItems)
    {
        document.getDiagram()->addRect(0, 0, 100, 100);
    }
    document.getView()->resize(viewSize);
    document.fitInView();
    QTEST(document.getZoomLevel(), "zoom");
}

void tst_MemoryDesignDocument::showRequestsHelpAndNeverLocks()
{
    MemoryDesignDocument document(library_->handler(), nullptr);
    QSignalSpy help(&document, &TabDocument::helpUrlRequested);
    document.show();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("memoryDesign/memoryDesign.html"));

    document.setProtection(true);
    QVERIFY(!document.isProtected());
    QCOMPARE(document.getSupportedDrawModes(), 1U);
    QCOMPARE(document.getFlags(), 5U);
}

QTEST_MAIN(tst_MemoryDesignDocument)
#include "tst_MemoryDesignDocument.moc"
