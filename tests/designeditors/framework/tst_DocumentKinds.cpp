/*
 * Builds one tab of each kind from the fixture library and compares what it reports about itself
 * with a table. kinds_data() holds the expected values, makeTab() turns the row's number into an
 * editor with its document loaded, and kinds() checks in a fixed order: the values as opened, then
 * unlocked, then locked, then after a refresh. The order matters because the draw modes depend on
 * the lock. The library and the plugin manager belong to the test object and outlive the tabs,
 * which live for one row.
 */
#include "EditorLibraryFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <common/DockWindowFlag.h>
#include <componenteditor/ComponentEditor.h>
#include <componenteditor/general/GeneralEditor.h>
#include <definitioneditors/ApiDefinitionEditor.h>
#include <definitioneditors/BusDefinitionEditor.h>
#include <definitioneditors/CSourceWidget.h>
#include <definitioneditors/CatalogEditor.h>
#include <definitioneditors/ComDefinitionEditor.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/systemdesign/SystemDesignWidget.h>
#include <docmodel/component/Component.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <pluginhost/PluginManager.h>

#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

using EditorLibraryFixture::Library;

namespace
{
// CSource has no case of its own in makeTab() and is handled by the default branch, so an entry
// added here without a case would open as C source.
enum Kind
{
    HwComponent,
    SwComponent,
    HwDesign,
    SwDesign,
    SystemDesign,
    MemoryDesign,
    BusWithAbstraction,
    BusAlone,
    CatalogDocument,
    ComDocument,
    ApiDocument,
    CSource
};

const unsigned int baseDocks = OutputWindow | PreviewWindow | LibraryWindow | ContextHelpWindow;

// Gives the colon form used in the table, such as acme:ip:top:1.0, and an empty string for a tab
// without a VLNV.
QString text(const VLNV& vlnv)
{
    return vlnv.isEmpty() ? QString() : vlnv.toString(QStringLiteral(":"));
}
}

// Every kind of tab as the main window tells them apart: feature flags, zoom limits, docks,
// draw modes, lock, VLNVs and title, and that none of them ever becomes modified.
class tst_DocumentKinds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void kinds_data();
    void kinds();

private:
    TabDocument* makeTab(int kind);
    template <typename DocumentType>
    QSharedPointer<DocumentType> model(VLNV::IPXactType type, const QString& name, const QString& version = "1.0");

    QScopedPointer<Library> library_;
    PluginManager plugins_;
};

void tst_DocumentKinds::initTestCase()
{
    library_.reset(new Library);
}

void tst_DocumentKinds::init()
{
    ScriptedUserDialogs::current().reset();
}

// The library hands out a document under its general type; the cast gives a null pointer if the
// stored document is of another type than the one asked for.
template <typename DocumentType>
QSharedPointer<DocumentType> tst_DocumentKinds::model(VLNV::IPXactType type, const QString& name,
    const QString& version)
{
    return library_->handler()->getModel(Library::vlnv(type, name, version)).template dynamicCast<DocumentType>();
}

// The caller takes ownership. The results of setDesign() are not looked at here: a design that
// fails to open shows up in kinds() as VLNVs and a title that differ from the row.
TabDocument* tst_DocumentKinds::makeTab(int kind)
{
    LibraryHandler* handler = library_->handler();
    const VLNV top = Library::vlnv(VLNV::COMPONENT, "top");
    switch (kind)
    {
    case HwComponent:
        return new ComponentEditor(handler, plugins_, model<Component>(VLNV::COMPONENT, "top"), nullptr);
    case SwComponent:
        return new ComponentEditor(handler, plugins_, model<Component>(VLNV::COMPONENT, "driver", "draft"), nullptr);
    case HwDesign:
    {
        auto* tab = new HWDesignWidget(handler, nullptr);
        tab->setDesign(top, "structural");
        return tab;
    }
    case SwDesign:
    case SystemDesign:
    {
        auto* tab = new SystemDesignWidget(kind == SwDesign, handler, nullptr);
        tab->setDesign(top, kind == SwDesign ? "flat_design" : "system");
        return tab;
    }
    case MemoryDesign:
    {
        auto* tab = new MemoryDesignDocument(handler, nullptr);
        tab->setDesign(top, "structural");
        return tab;
    }
    case BusWithAbstraction:
    case BusAlone:
        // With no abstraction definition the tab goes by the bus definition; with one, it goes by
        // the abstraction, as the two bus rows in kinds_data() show.
        return new BusDefinitionEditor(nullptr, handler, model<BusDefinition>(VLNV::BUSDEFINITION, "bus"),
            kind == BusAlone ? QSharedPointer<AbstractionDefinition>()
                             : model<AbstractionDefinition>(VLNV::ABSTRACTIONDEFINITION, "bus.absDef"));
    case CatalogDocument:
        return new CatalogEditor(handler, model<Catalog>(VLNV::CATALOG, "all"), nullptr);
    case ComDocument:
        return new ComDefinitionEditor(nullptr, handler, model<ComDefinition>(VLNV::COMDEFINITION, "com"));
    case ApiDocument:
        return new ApiDefinitionEditor(nullptr, handler, model<ApiDefinition>(VLNV::APIDEFINITION, "api"));
    default:
        return new CSourceWidget(library_->path("main.c"), model<Component>(VLNV::COMPONENT, "top"), handler,
            nullptr, nullptr);
    }
}

void tst_DocumentKinds::kinds_data()
{
    QTest::addColumn<int>("kind");
    // QTest checks the type of a value against its column, so the masks must be unsigned: 0u
    // rather than 0, while baseDocks | 0xcf8 is unsigned because baseDocks is.
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<int>("minZoom");
    QTest::addColumn<int>("maxZoom");
    QTest::addColumn<unsigned int>("docks");
    QTest::addColumn<unsigned int>("drawModes");
    QTest::addColumn<unsigned int>("lockedDrawModes");
    QTest::addColumn<bool>("lockable");
    QTest::addColumn<QString>("identifyingVLNV");
    QTest::addColumn<QString>("documentVLNV");
    QTest::addColumn<QString>("title");

    // Sets the lowest six bits; of these the memory design row keeps two, since 5 is 1 + 4.
    const unsigned int designFlags = 63;
    const unsigned int editorFlags = TabDocument::ProtectionSupport;
    QTest::newRow("HW component") << int(HwComponent) << editorFlags << 100 << 100 << baseDocks << 0u << 0u
        << true << "acme:ip:top:1.0" << "acme:ip:top:1.0" << "top (1.0) [HW Component]";
    QTest::newRow("SW component") << int(SwComponent) << editorFlags << 100 << 100 << baseDocks << 0u << 0u
        << true << "acme:ip:driver:draft" << "acme:ip:driver:draft" << "driver (draft) [SW Component]";
    // The tab is identified by its design, while its document VLNV is the component it was opened
    // from.
    QTest::newRow("HW design through its configuration") << int(HwDesign) << designFlags << 30 << 300
        << (baseDocks | 0xcf8) << 63u << 1u << true << "acme:ip:top.design:1.0" << "acme:ip:top:1.0"
        << "top.design (1.0) [HW Design]";
    // 59 is 63 without the bit of value 4, so this tab offers one draw mode fewer than the HW
    // design; once locked, 1 alone is left.
    QTest::newRow("SW design") << int(SwDesign) << designFlags << 30 << 300 << (baseDocks | 0x78) << 59u << 1u
        << true << "acme:ip:top.design:1.0" << "acme:ip:top:1.0" << "top.design (1.0) [SW Design]";
    QTest::newRow("system design") << int(SystemDesign) << designFlags << 30 << 300
        << (baseDocks | 0x78 | SystemDetailsWindow) << 59u << 1u << true << "acme:ip:top.sysdesign:1.0"
        << "acme:ip:top:1.0" << "top.sysdesign (1.0) [System Design]";
    // The lockable column is false because setProtection(true) has no effect on this tab, so its
    // draw modes are the same before and after. Both VLNVs are the component, not the design.
    QTest::newRow("memory design, never locked") << int(MemoryDesign) << 5u << 30 << 300 << baseDocks << 1u << 1u
        << false << "acme:ip:top:1.0" << "acme:ip:top:1.0" << "top (1.0) [Memory Design]";
    QTest::newRow("bus with abstraction: the abstraction") << int(BusWithAbstraction) << editorFlags << 100
        << 100 << baseDocks << 0u << 0u << true << "acme:ip:bus.absDef:1.0" << "acme:ip:bus.absDef:1.0"
        << "bus.absDef (1.0) [Bus Definition]";
    QTest::newRow("bus alone") << int(BusAlone) << editorFlags << 100 << 100 << baseDocks << 0u << 0u << true
        << "acme:ip:bus:1.0" << "acme:ip:bus:1.0" << "bus (1.0) [Bus Definition]";
    QTest::newRow("catalog") << int(CatalogDocument) << editorFlags << 100 << 100 << baseDocks << 0u << 0u << true
        << "acme:ip:all:1.0" << "acme:ip:all:1.0" << "all (1.0) [Catalog]";
    QTest::newRow("COM definition") << int(ComDocument) << editorFlags << 100 << 100 << baseDocks << 0u << 0u
        << true << "acme:ip:com:1.0" << "acme:ip:com:1.0" << "com (1.0) [COM Definition]";
    QTest::newRow("API definition") << int(ApiDocument) << editorFlags << 100 << 100 << baseDocks << 0u << 0u
        << true << "acme:ip:api:1.0" << "acme:ip:api:1.0" << "api (1.0) [API Definition]";
    QTest::newRow("C source: no VLNV") << int(CSource) << 20u << 100 << 100 << baseDocks << 0u << 0u << true
        << QString() << QString() << "main.c [Code]";
}

void tst_DocumentKinds::kinds()
{
    QFETCH(int, kind);
    QScopedPointer<TabDocument> tab(makeTab(kind));
    // Made after the tab is open, so signals sent while loading are not counted.
    QSignalSpy modified(tab.data(), &TabDocument::modifiedChanged);

    QTEST(tab->getFlags(), "flags");
    QTEST(tab->getMinZoomLevel(), "minZoom");
    QTEST(tab->getMaxZoomLevel(), "maxZoom");
    QTEST(tab->getSupportedWindows(), "docks");
    QTEST(text(tab->getIdentifyingVLNV()), "identifyingVLNV");
    QTEST(text(tab->getDocumentVLNV()), "documentVLNV");
    QTEST(tab->getTitle(), "title");

    // A design tab can come up locked, so the lock is taken off before the full set of draw modes
    // is read.
    tab->setProtection(false);
    QTEST(tab->getSupportedDrawModes(), "drawModes");
    tab->setProtection(true);
    QTEST(tab->isProtected(), "lockable");
    QTEST(tab->getSupportedDrawModes(), "lockedDrawModes");

    // Neither reading the values nor switching the lock may mark the tab as modified.
    QCOMPARE(modified.count(), 0);
    tab->refresh();
    QTEST(tab->getTitle(), "title");
    QTEST(text(tab->getIdentifyingVLNV()), "identifyingVLNV");
    // Holds for the tabs that refill their fields too: the mark must be gone again by the end of
    // refresh().
    QVERIFY(!tab->isModified());
    // The bus and catalog tabs refill their fields on refresh, which marks them modified for a moment.
    if (kind != BusWithAbstraction && kind != BusAlone && kind != CatalogDocument)
    {
        QCOMPARE(modified.count(), 0);
    }

    // Every kind opens in an editor of its own: a component tab on its general page, a design
    // tab with its diagram in view.
    if (kind == HwComponent || kind == SwComponent)
    {
        QVERIFY(tab->findChild<GeneralEditor*>());
    }
    else if (kind == HwDesign || kind == SwDesign || kind == SystemDesign)
    {
        auto* design = qobject_cast<DesignWidget*>(tab.data());
        QVERIFY(design);
        // The tab is never shown, so isVisible() would be false; isVisibleTo() tells whether the
        // view would appear along with the tab.
        QVERIFY(design->getView()->isVisibleTo(design));
        QCOMPARE(design->getView()->scene(), static_cast<QGraphicsScene*>(design->getDiagram()));
    }
}

QTEST_MAIN(tst_DocumentKinds)
#include "tst_DocumentKinds.moc"
