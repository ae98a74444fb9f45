/*
 * Checks the title and object name that the dock editors set for themselves, and how the two
 * buttons of ConfigurationEditor react to a design tab. Both tests are driven by rows. The button
 * test opens a real HWDesignWidget, sets its lock, attaches the editor and then changes the
 * editor's own lock, so it covers the state taken over from the tab as well as a later change.
 */
#include "EditorLibraryFixture.h"

#include <designeditors/docks/AdHocEditor.h>
#include <designeditors/docks/AdHocVisibilityEditor.h>
#include <designeditors/docks/ComponentInstanceEditor.h>
#include <designeditors/docks/ConfigurationEditor.h>
#include <designeditors/docks/ConnectionEditor.h>
#include <designeditors/docks/InterfaceEditor.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <designeditors/systemdesign/SystemDetailsEditor.h>

#include <QPushButton>
#include <QtTest>

using EditorLibraryFixture::Library;

// The editors of the design docks: the titles and names the main window shows them under, and
// the configuration dock following the lock of the design tab it is attached to.
class tst_DockEditors : public QObject
{
    Q_OBJECT

private slots:
    void titlesAndNames_data();
    void titlesAndNames();
    void buttonsFollowTheTab_data();
    void buttonsFollowTheTab();
};

void tst_DockEditors::titlesAndNames_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");

    QTest::newRow("instance") << "ComponentInstanceEditor" << "Component Instance Details" << "Instance Editor";
    QTest::newRow("ad hoc visibility") << "AdHocVisibilityEditor" << "Ad hoc Visibility" << "Ad-hoc Visibility";
    QTest::newRow("ad hoc port") << "AdHocEditor" << "Ad hoc Port Details" << "Ad hoc Port Details";
    QTest::newRow("configuration") << "ConfigurationEditor" << "Design Configuration Details"
        << "Configuration editor";
    QTest::newRow("HW mapping") << "SystemDetailsEditor" << "HW Mapping Details" << "HW Mapping Details Editor";
    QTest::newRow("interface") << "InterfaceEditor" << "Interface Editor" << "Interface Editor";
    QTest::newRow("connection") << "ConnectionEditor" << "Connection Editor" << "Connection Editor";
}

void tst_DockEditors::titlesAndNames()
{
    QFETCH(QString, editor);
    QWidget window;
    // All seven are built for every row and share the window as parent, which deletes them at the
    // end of the test.
    const QList<QWidget*> editors = {new ComponentInstanceEditor(&window), new AdHocVisibilityEditor(&window),
        new AdHocEditor(&window), new ConfigurationEditor(nullptr, &window), new SystemDetailsEditor(nullptr, &window),
        new InterfaceEditor(&window, nullptr), new ConnectionEditor(nullptr, &window)};
    // className() gives the nearest class with its own Q_OBJECT, so an editor lacking the macro
    // would report its base class and not be found.
    const auto found = std::find_if(editors.cbegin(), editors.cend(),
        [&editor](QWidget* widget) { return editor == QLatin1String(widget->metaObject()->className()); });
    QVERIFY(found != editors.cend());

    QTEST((*found)->windowTitle(), "title");
    QTEST((*found)->objectName(), "name");
}

void tst_DockEditors::buttonsFollowTheTab_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("removeEnabled");

    // The component's views "structural" and "flat_design" both lead to the open design.
    QTest::newRow("unlocked tab") << true << false << true << true;
    QTest::newRow("locked tab") << true << true << false << false;
    QTest::newRow("no tab") << false << false << false << false;
}

void tst_DockEditors::buttonsFollowTheTab()
{
    QFETCH(bool, attached);
    QFETCH(bool, locked);
    Library library;
    HWDesignWidget tab(library.handler(), nullptr);
    QVERIFY(tab.setDesign(Library::vlnv(VLNV::COMPONENT, "top"), "structural"));
    // Locked before the editor is attached, so the editor has to read the state in
    // setConfiguration().
    tab.setProtection(locked);
    ConfigurationEditor editor(library.handler(), nullptr);

    editor.setConfiguration(&tab);
    if (!attached)
    {
        // The row without a tab attaches first and then clears, so a cleared editor must disable
        // both buttons although the tab is unlocked.
        editor.clear();
    }

    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
    // The buttons are told apart by text: whatever is not the add button lands in remove, and its
    // text is checked below.
    for (QPushButton* button : editor.findChildren<QPushButton*>())
    {
        (button->text() == "Add new\nconfiguration" ? add : remove) = button;
    }
    QVERIFY(add && remove);
    QCOMPARE(remove->text(), QString("Remove\nconfiguration"));
    QTEST(add->isEnabled(), "addEnabled");
    QTEST(remove->isEnabled(), "removeEnabled");

    // Following a change of the lock, removing needs only two configurations to choose from.
    editor.setLocked(!locked);
    // The editor's lock is now the opposite of the row's, so add is enabled exactly when the row
    // was locked.
    QCOMPARE(add->isEnabled(), locked);
    // The unlocked row is now locked yet keeps its remove button enabled; without a tab it stays
    // disabled.
    QCOMPARE(remove->isEnabled(), attached);
}

QTEST_MAIN(tst_DockEditors)
#include "tst_DockEditors.moc"
