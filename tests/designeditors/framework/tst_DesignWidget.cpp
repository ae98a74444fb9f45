/*
 * Opens design tabs on views of one component from a fixture library and checks what the tab
 * reports back. Rows of a table drive most of the cases: makeDesignTab() turns a row's kind into a
 * tab, setDesign() is called on it, and the return value, the error signal and the VLNVs are
 * compared with the row. The library is built once and shared by the tests, while tabs are made
 * anew. The last two tests look at the lock, which can come with the tab or be set by hand.
 */
#include "EditorLibraryFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/systemdesign/SystemDesignWidget.h>
#include <docmodel/component/Component.h>

#include <QSignalSpy>
#include <QtTest>

using EditorLibraryFixture::Library;

// Lets a DrawMode travel in a QVariant, which value<DrawMode>() in lockReturnsToSelection() needs
// to read it from the spy.
Q_DECLARE_METATYPE(DrawMode)

namespace
{
// The numbers 0, 1 and 2 matter: setDesign() compares them with what getImplementation() returns,
// so reordering the entries breaks that check.
enum DesignKind { Hardware, Software, System };

// The caller owns the tab, which has no parent. Software and System share one class and differ in
// the first argument alone.
DesignWidget* makeDesignTab(int kind, LibraryInterface* library)
{
    if (kind == Hardware)
    {
        return new HWDesignWidget(library, nullptr);
    }
    return new SystemDesignWidget(kind == Software, library, nullptr);
}

const VLNV top = Library::vlnv(VLNV::COMPONENT, QStringLiteral("top"));
}

// Opening the design of a component view: which views resolve through the library, what is
// reported when they do not, and what the tab knows afterwards.
class tst_DesignWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void setDesign_data();
    void setDesign();
    void onlyComponentsOpen_data();
    void onlyComponentsOpen();
    void openedTabRelatesTheDocumentsOfItsDesign();
    void systemDesignLocksUnlessDraft();
    void lockReturnsToSelection();

private:
    QScopedPointer<Library> library_;
};

void tst_DesignWidget::initTestCase()
{
    // The spy on modeChanged can record a DrawMode argument only if the type is registered by the
    // time the spy is made.
    qRegisterMetaType<DrawMode>();
    library_.reset(new Library);
}

void tst_DesignWidget::init()
{
    ScriptedUserDialogs::current().reset();
}

void tst_DesignWidget::setDesign_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("design");

    QTest::newRow("HW: view with a configuration") << int(Hardware) << "structural" << true << QString()
        << "acme:ip:top.design:1.0";
    QTest::newRow("HW: view with a design") << int(Hardware) << "flat_design" << true << QString()
        << "acme:ip:top.design:1.0";
    QTest::newRow("HW: design not in the library") << int(Hardware) << "missing_design" << false
        << "VLNV acme:ip:ghost.design:1.0 was not found in library." << QString();
    // A missing design is reported in other words when it is reached through a configuration: the
    // row above names the VLNV, this one the component.
    QTest::newRow("HW: configuration of a missing design") << int(Hardware) << "broken_cfg" << false
        << "Component top did not contain a hierarchical view" << QString();
    // This row and the next are refused without a message: the empty error column makes
    // setDesign() expect no signal at all.
    QTest::newRow("HW: flat view") << int(Hardware) << "rtl" << false << QString() << QString();
    QTest::newRow("HW: unknown view") << int(Hardware) << "nowhere" << false << QString() << QString();
    QTest::newRow("SW: view with a design") << int(Software) << "flat_design" << true << QString()
        << "acme:ip:top.design:1.0";
    QTest::newRow("SW: design not in the library") << int(Software) << "missing_design" << false
        << "Component top did not contain a view" << QString();
    QTest::newRow("system: system view") << int(System) << "system" << true << QString()
        << "acme:ip:top.sysdesign:1.0";
    QTest::newRow("system: system design not in the library") << int(System) << "lost_system" << false
        << "Component top did not contain a view" << QString();
    QTest::newRow("system: a view that is no system view") << int(System) << "structural" << false
        << QString() << QString();
}

void tst_DesignWidget::setDesign()
{
    QFETCH(int, kind);
    QFETCH(QString, view);
    QFETCH(bool, opened);
    QFETCH(QString, error);
    QScopedPointer<DesignWidget> tab(makeDesignTab(kind, library_->handler()));
    // Attached before setDesign(), since a message sent during that call would otherwise be lost.
    QSignalSpy errors(tab.data(), &TabDocument::errorMessage);

    QCOMPARE(tab->setDesign(top, view), opened);

    QCOMPARE(tab->getImplementation(), kind);
    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        QCOMPARE(errors.first().first().toString(), error);
    }
    QTEST(tab->getIdentifyingVLNV().isEmpty() ? QString() : tab->getIdentifyingVLNV().toString(), "design");
    QCOMPARE(tab->getComponentVLNV(), opened ? top : VLNV());
    QCOMPARE(tab->getOpenViewName(), opened ? view : QString());
    QVERIFY(!tab->isModified());
}

void tst_DesignWidget::onlyComponentsOpen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<VLNV>("vlnv");

    const VLNV design = Library::vlnv(VLNV::DESIGN, "top.design");
    const VLNV absent = Library::vlnv(VLNV::COMPONENT, "absent");
    QTest::newRow("HW: a design") << int(Hardware) << design;
    QTest::newRow("HW: not in the library") << int(Hardware) << absent;
    QTest::newRow("HW: invalid") << int(Hardware) << VLNV();
    QTest::newRow("system: a design") << int(System) << design;
    QTest::newRow("system: not in the library") << int(System) << absent;
}

void tst_DesignWidget::onlyComponentsOpen()
{
    QFETCH(int, kind);
    QFETCH(VLNV, vlnv);
    QScopedPointer<DesignWidget> tab(makeDesignTab(kind, library_->handler()));
    // For an invalid VLNV the HW tab asks for a new component first.
    if (kind == Hardware && !vlnv.isValid())
    {
        // Scripted before setDesign(), within which the dialog comes up; the rejection leaves the
        // tab without a component.
        ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    }

    // The view name is one that opens on top for this kind of tab, so the refusal is due to the
    // VLNV.
    QVERIFY(!tab->setDesign(vlnv, kind == System ? "system" : "structural"));
    QVERIFY(tab->getComponentVLNV().isEmpty());
    QVERIFY(tab->getIdentifyingVLNV().isEmpty());
}

void tst_DesignWidget::openedTabRelatesTheDocumentsOfItsDesign()
{
    HWDesignWidget tab(library_->handler(), nullptr);
    QVERIFY(tab.setDesign(top, "structural"));
    // Lists compare in order, so leaf has to come before top.
    const QList<VLNV> related = {Library::vlnv(VLNV::COMPONENT, "leaf"), top};
    QCOMPARE(tab.getRelatedVLNVs(), related);

    // Opening again counts each document once more, never twice over.
    tab.refresh();
    QCOMPARE(tab.getRelatedVLNVs(), related);
    QVERIFY(tab.getEditedComponent());
    QCOMPARE(tab.getVisibilityControls(), (QMap<QString, bool>{{"Sticky Notes", true}}));
}

void tst_DesignWidget::systemDesignLocksUnlessDraft()
{
    SystemDesignWidget tab(false, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(top, "system"));
    // The test has not called setProtection(), so the lock comes with the tab itself.
    QVERIFY(tab.isProtected());
}

void tst_DesignWidget::lockReturnsToSelection()
{
    HWDesignWidget tab(library_->handler(), nullptr);
    QVERIFY(tab.setDesign(top, "structural"));
    // Done before the spies exist, so the count of one below belongs to the lock and not to this
    // change.
    tab.setMode(MODE_CONNECT);
    QSignalSpy modes(&tab, &DesignWidget::modeChanged);
    QSignalSpy cleared(&tab, &DesignWidget::clearItemSelection);

    tab.setProtection(true);

    QCOMPARE(cleared.count(), 1);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.first().first().value<DrawMode>(), MODE_SELECT);

    // A tool the tab does not offer while locked is not taken.
    tab.setMode(MODE_CONNECT);
    // The spy still holds the one change made by locking; a second would mean the tool was taken.
    QCOMPARE(modes.count(), 1);
}

QTEST_MAIN(tst_DesignWidget)
#include "tst_DesignWidget.moc"
