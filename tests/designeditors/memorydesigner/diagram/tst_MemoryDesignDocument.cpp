#include "designeditors/framework/EditorLibraryFixture.h"

#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>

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
    QTest::newRow("flat view") << Library::vlnv(VLNV::COMPONENT, "top") << "rtl"
        << "Could not setup memory design from acme:ip:top:1.0." << "top (1.0) [Memory Design]";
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

QTEST_MAIN(tst_MemoryDesignDocument)
#include "tst_MemoryDesignDocument.moc"
