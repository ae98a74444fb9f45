/*
 * Drives a GeneralEditor page through its child widgets and checks what reaches the Component, the
 * written XML and the page's signals. A test typically builds a component, opens a page on it,
 * sets a combo box or text field, then compares the component's getters or its serialised text.
 * Round trips go through written() and reread(), so a value counts as saved when it comes back
 * from the XML. The tests share one test library, while the scripted dialogs are reset before each
 * test and checked after it.
 */
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <componenteditor/general/GeneralEditor.h>

#include <designeditors/preview/ComponentPreviewBox.h>
#include <common/CorvenaAttributeEditor.h>
#include <common/VLNVDisplayer.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <library/LibraryHandler.h>

#include <QComboBox>
#include <QDomDocument>
#include <QGraphicsScene>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSplitter>
#include <QtTest>

// QFETCH and addColumn carry values in a QVariant, so these enumerations must be registered as
// metatypes before the data table below can use them as columns.
Q_DECLARE_METATYPE(CorvenaAttribute::Implementation)
Q_DECLARE_METATYPE(CorvenaAttribute::ProductHierarchy)
Q_DECLARE_METATYPE(CorvenaAttribute::Firmness)

namespace
{
// IMPLEMENTATION_COUNT stands for "no implementation": the setter is skipped, so the component
// stays as its constructor left it instead of receiving the count as a value.
QSharedPointer<Component> makeComponent(const QString& name, CorvenaAttribute::Implementation implementation)
{
    QSharedPointer<Component> component(
        new Component(VLNV(VLNV::COMPONENT, "acme.example", "general", name, "1.0")));
    if (implementation != CorvenaAttribute::IMPLEMENTATION_COUNT)
    {
        component->setImplementation(implementation);
    }
    return component;
}

// The bytes serve both as a snapshot, where equal bytes before and after mean the component did
// not change in any way that is saved, and as text to search for element names.
QByteArray written(QSharedPointer<Component> component)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    ComponentWriter().writeComponent(writer, component);
    return text;
}

// Text that is not well-formed XML gives a null pointer rather than an empty component, so a test
// can tell a failed parse from lost values.
QSharedPointer<Component> reread(const QByteArray& text)
{
    QDomDocument document;
    if (!document.setContent(text))
    {
        return QSharedPointer<Component>();
    }
    return ComponentReader().createComponentFrom(document);
}

// The box is found by position among the attribute editor's combo boxes: 0 is the hierarchy and 1
// the firmness. Creating the boxes in another order in the widget would silently swap the two
// helpers.
QComboBox* hierarchyBox(GeneralEditor& page)
{
    return page.findChild<CorvenaAttributeEditor*>()->findChildren<QComboBox*>().at(0);
}

QComboBox* firmnessBox(GeneralEditor& page)
{
    return page.findChild<CorvenaAttributeEditor*>()->findChildren<QComboBox*>().at(1);
}

// Position 0 is the description and 1 the header text that becomes the component's top comments.
// at() needs a valid position, so the page must own both fields.
QPlainTextEdit* textField(GeneralEditor& page, int which)
{
    return page.findChildren<QPlainTextEdit*>().at(which);
}

// Position 0 is the author and 1 the license.
QLineEdit* lineField(GeneralEditor& page, int which)
{
    return page.findChildren<QLineEdit*>().at(which);
}
}

class tst_GeneralEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void attributesByImplementation_data();
    void attributesByImplementation();
    void attributeChangeWritesAndReports();
    void unselectedComboKeepsItsValue();
    void frameAndPreview();
    void refreshIsSilent();
    void editsSurviveSaving();
    void headerWithHyphensRescans();
    void previewRearrangementIsAChange();

private:
    // Created once in initTestCase() and kept for the whole run, so a component added by one test
    // is still there in the next. The tests that add one therefore use their own names, "framed"
    // and "hyphens".
    QScopedPointer<TestLibrary> library_;
};

void tst_GeneralEditor::initTestCase()
{
    library_.reset(new TestLibrary);
}

// Qt Test runs this before each test function and each data row, so requests counted in one row
// cannot leak into the next.
void tst_GeneralEditor::init()
{
    ScriptedUserDialogs::current().reset();
    ScriptedUserDialogs::current().setFailOnUnexpected(true);
}

// Runs after each test and row, so a dialog the page opened without being scripted fails the test
// that caused it, even though no test body looks for it.
void tst_GeneralEditor::cleanup()
{
    QCOMPARE(ScriptedUserDialogs::current().unexpectedRequests(), 0);
}

// The two index columns hold what the boxes should show: -1 is QComboBox's "nothing selected", and
// -2 marks rows where the boxes are hidden and the index is not compared. The _COUNT enumerators
// mean that the attribute is left unset.
void tst_GeneralEditor::attributesByImplementation_data()
{
    QTest::addColumn<CorvenaAttribute::Implementation>("implementation");
    QTest::addColumn<CorvenaAttribute::ProductHierarchy>("hierarchy");
    QTest::addColumn<CorvenaAttribute::Firmness>("firmness");
    QTest::addColumn<bool>("choicesShown");
    QTest::addColumn<int>("hierarchyIndex");
    QTest::addColumn<int>("firmnessIndex");
    QTest::addColumn<QString>("implementationText");

    // A box index equals the enumerator's value, so IP is expected at index 5 and FIXED at index
    // 2.
    QTest::newRow("HW IP fixed") << CorvenaAttribute::HW << CorvenaAttribute::IP << CorvenaAttribute::FIXED << true
                                 << 5 << 2 << "HW";
    QTest::newRow("HW unset") << CorvenaAttribute::HW << CorvenaAttribute::HIERARCHY_COUNT
                              << CorvenaAttribute::FIRMNESS_COUNT << true << -1 << -1 << "HW";
    // This component does hold a hierarchy and a firmness, which shows that the implementation
    // decides whether the boxes appear, not the presence of values.
    QTest::newRow("SW") << CorvenaAttribute::SW << CorvenaAttribute::CHIP << CorvenaAttribute::MUTABLE << false
                        << -2 << -2 << "SW";
    QTest::newRow("SYS") << CorvenaAttribute::SYSTEM << CorvenaAttribute::HIERARCHY_COUNT
                         << CorvenaAttribute::FIRMNESS_COUNT << false << -2 << -2 << "SYS";
    QTest::newRow("unset") << CorvenaAttribute::IMPLEMENTATION_COUNT << CorvenaAttribute::HIERARCHY_COUNT
                           << CorvenaAttribute::FIRMNESS_COUNT << false << -2 << -2 << "";
}

void tst_GeneralEditor::attributesByImplementation()
{
    QFETCH(CorvenaAttribute::Implementation, implementation);
    QFETCH(CorvenaAttribute::ProductHierarchy, hierarchy);
    QFETCH(CorvenaAttribute::Firmness, firmness);
    QFETCH(bool, choicesShown);
    QFETCH(int, hierarchyIndex);
    QFETCH(int, firmnessIndex);
    QFETCH(QString, implementationText);
    QSharedPointer<Component> component = makeComponent("attributes", implementation);
    if (hierarchy != CorvenaAttribute::HIERARCHY_COUNT)
    {
        component->setHierarchy(hierarchy);
    }
    if (firmness != CorvenaAttribute::FIRMNESS_COUNT)
    {
        component->setFirmness(firmness);
    }

    GeneralEditor page(library_->handler(), component);
    // isVisible() is false for any child of a window that has not been shown, so without this call
    // the rows that expect visible boxes would fail.
    page.show();

    QCOMPARE(hierarchyBox(page)->isVisible(), choicesShown);
    QCOMPARE(firmnessBox(page)->isVisible(), choicesShown);
    if (choicesShown)
    {
        QCOMPARE(hierarchyBox(page)->currentIndex(), hierarchyIndex);
        QCOMPARE(firmnessBox(page)->currentIndex(), firmnessIndex);
    }
    // The implementation text is read from the last label found, so a label added after it in the
    // attribute editor would break this check.
    const QList<QLabel*> labels = page.findChild<CorvenaAttributeEditor*>()->findChildren<QLabel*>();
    QCOMPARE(labels.last()->text(), implementationText);

    // Nothing on the page writes the choices of a component that is not HW.
    if (!choicesShown)
    {
        // setCurrentIndex() works on hidden boxes too, so this reaches the change handling that a
        // user could not trigger. For the SW row the stored CHIP and MUTABLE must survive it.
        const QByteArray before = written(component);
        hierarchyBox(page)->setCurrentIndex(CorvenaAttribute::BOARD);
        firmnessBox(page)->setCurrentIndex(CorvenaAttribute::TEMPLATE);
        QCOMPARE(written(component), before);
    }
}

void tst_GeneralEditor::attributeChangeWritesAndReports()
{
    QSharedPointer<Component> component = makeComponent("order", CorvenaAttribute::HW);
    component->setHierarchy(CorvenaAttribute::IP);
    component->setFirmness(CorvenaAttribute::FIXED);
    GeneralEditor page(library_->handler(), component);
    // Both signals append to one list because their relative order matters. Two separate spies
    // would give the counts but not which signal came first.
    QStringList signalOrder;
    connect(&page, &ItemEditor::contentChanged, [&signalOrder]() { signalOrder << "contentChanged"; });
    connect(&page, &GeneralEditor::hierarchyChanged, [&signalOrder](QSettings& settings) {
        signalOrder << "hierarchyChanged:" + QFileInfo(settings.fileName()).fileName();
    });

    // The component starts at IP, so moving to SOC is a real change; QComboBox emits nothing when
    // the index stays the same.
    hierarchyBox(page)->setCurrentIndex(CorvenaAttribute::SOC);

    QCOMPARE(component->getHierarchy(), CorvenaAttribute::SOC);
    QCOMPARE(component->getFirmness(), CorvenaAttribute::FIXED);
    // Comparing the whole list checks three things: contentChanged comes first, each signal is
    // sent once, and the settings passed along have the same file name as a default QSettings.
    QCOMPARE(signalOrder,
        QStringList({"contentChanged", "hierarchyChanged:" + QFileInfo(QSettings().fileName()).fileName()}));
}

// Changing one box must not store the other box's empty selection. The hierarchy box stands at -1
// while the firmness goes from TEMPLATE to MUTABLE, and the hierarchy must still count as unset
// afterwards, both in the component and in the XML.
void tst_GeneralEditor::unselectedComboKeepsItsValue()
{
    QSharedPointer<Component> component = makeComponent("unselected", CorvenaAttribute::HW);
    component->setFirmness(CorvenaAttribute::TEMPLATE);
    GeneralEditor page(library_->handler(), component);
    QCOMPARE(hierarchyBox(page)->currentIndex(), -1);

    firmnessBox(page)->setCurrentIndex(CorvenaAttribute::MUTABLE);

    QCOMPARE(component->getFirmness(), CorvenaAttribute::MUTABLE);
    QVERIFY(!component->hasProductHierarchy());
    QVERIFY(!written(component).contains("corvena:hierarchy"));
}

void tst_GeneralEditor::frameAndPreview()
{
    QSharedPointer<Component> hardware = makeComponent("framed", CorvenaAttribute::HW);
    // The component has to be in the library before the page opens, because the path expected in
    // the identity box below is looked up there by VLNV.
    QVERIFY(library_->add(hardware, "general"));
    GeneralEditor page(library_->handler(), hardware);
    // The spy is attached before show(), since showing the page is what asks for the help page,
    // exactly once.
    QSignalSpy help(&page, &ItemEditor::helpUrlRequested);

    page.show();

    QCOMPARE(help.count(), 1);
    QCOMPARE(help.first().first().toString(), QString("componenteditor/general.html"));
    QCOMPARE(page.layout()->contentsMargins(), QMargins(4, 0, 0, 0));
    auto* splitter = page.findChild<QSplitter*>();
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->count(), 2);
    auto* preview = page.findChild<ComponentPreviewBox*>();
    QVERIFY(preview->isInteractive());
    QCOMPARE(preview->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(preview->component(), hardware);
    QCOMPARE(preview->scene()->items().isEmpty(), false);
    auto* identity = page.findChild<VLNVDisplayer*>();
    QCOMPARE(identity->title(), QString("Component VLNV and location"));
    // The path may stand in any of the box's labels, so one match is enough and the order of the
    // labels does not matter.
    bool pathShown = false;
    for (const QLabel* label : identity->findChildren<QLabel*>())
    {
        pathShown |= label->text() == library_->handler()->getPath(hardware->getVlnv());
    }
    QVERIFY(pathShown);

    // A system component has no picture.
    GeneralEditor systemPage(library_->handler(), makeComponent("platform", CorvenaAttribute::SYSTEM));
    systemPage.show();
    QVERIFY(systemPage.findChild<ComponentPreviewBox*>()->scene()->items().isEmpty());
}

// Refreshing copies from the component to the widgets. Filling a widget makes it emit its own
// change signals, and these must not come out as contentChanged or an untouched document would
// appear modified.
void tst_GeneralEditor::refreshIsSilent()
{
    QSharedPointer<Component> component = makeComponent("silent", CorvenaAttribute::HW);
    component->setAuthor("Ann");
    GeneralEditor page(library_->handler(), component);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);
    const QByteArray before = written(component);

    // The first refresh finds nothing new; the second follows changes made behind the page's back.
    // Neither may be reported.
    page.refresh();
    component->setDescription("changed elsewhere");
    component->setTopComments(QStringList({"one", "two"}));
    component->setHierarchy(CorvenaAttribute::BOARD);
    page.refresh();

    QCOMPARE(changed.count(), 0);
    QCOMPARE(textField(page, 0)->toPlainText(), QString("changed elsewhere"));
    QCOMPARE(textField(page, 1)->toPlainText(), QString("one\ntwo"));
    QCOMPARE(hierarchyBox(page)->currentIndex(), int(CorvenaAttribute::BOARD));
    // The bytes must differ from the snapshot, which shows that the outside changes were kept and
    // not overwritten with the old contents of the fields.
    QVERIFY(before != written(component));
    component->setDescription(QString());
    component->setTopComments(QStringList());
    // The hierarchy is still BOARD, so the full text cannot equal the snapshot. Counting the
    // author element checks just that the refreshes left the author in place.
    QCOMPARE(written(component).count("corvena:author"), before.count("corvena:author"));
}

void tst_GeneralEditor::editsSurviveSaving()
{
    QSharedPointer<Component> component = makeComponent("saved", CorvenaAttribute::HW);
    component->setAuthor("Ann");
    component->setLicense("MIT");
    GeneralEditor page(library_->handler(), component);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);

    // Each of the three edits below must give one contentChanged, hence the count of 3 after the
    // author is set.
    textField(page, 0)->setPlainText("A timer\nwith two lines");
    // The header is split at line breaks and an empty line is kept as an empty string, so this
    // text becomes three entries with "" in the middle.
    textField(page, 1)->setPlainText("Generated\n\nby hand");
    QCOMPARE(component->getTopComments(), QStringList({"Generated", "", "by hand"}));
    lineField(page, 0)->setText("Bob");
    QCOMPARE(changed.count(), 3);

    QSharedPointer<Component> saved = reread(written(component));
    QVERIFY(saved);
    QCOMPARE(saved->getDescription(), QString("A timer\nwith two lines"));
    QCOMPARE(saved->getTopComments(), QStringList({"Generated", "", "by hand"}));
    QCOMPARE(saved->getAuthor(), QString("Bob"));
    QCOMPARE(saved->getLicense(), QString("MIT"));

    // Clearing a field must remove its element from the XML, not leave an empty one behind.
    // Reading the text back then gives an empty author.
    lineField(page, 0)->clear();
    lineField(page, 1)->clear();
    const QByteArray text = written(component);
    QVERIFY(!text.contains("corvena:author"));
    QVERIFY(!text.contains("corvena:license"));
    QVERIFY(reread(text)->getAuthor().isEmpty());

    // A second page on the reread component closes the loop: the three entries are joined again
    // into the text that was typed, blank line included.
    GeneralEditor again(library_->handler(), reread(text));
    QCOMPARE(textField(again, 1)->toPlainText(), QString("Generated\n\nby hand"));
}

// XML forbids "--" inside a comment and a hyphen right before its end. The component keeps the
// header as typed, and the saved form has a space after a hyphen that is followed by another or
// ends the line: "-- generated --" is read back as "- - generated - - " and "-" as "- ".
void tst_GeneralEditor::headerWithHyphensRescans()
{
    QSharedPointer<Component> component = makeComponent("hyphens", CorvenaAttribute::HW);
    GeneralEditor page(library_->handler(), component);
    textField(page, 1)->setPlainText("-- generated --\n-");
    QCOMPARE(component->getTopComments(), QStringList({"-- generated --", "-"}));

    // The component is added after the header was edited, so the lookup that follows concerns a
    // component that already carries the hyphens.
    QVERIFY(library_->add(component, "hyphens"));
    QVERIFY(library_->handler()->getModelReadOnly(component->getVlnv()));
    QSharedPointer<Component> saved = reread(written(component));
    QVERIFY(saved);
    QCOMPARE(saved->getTopComments(), QStringList({"- - generated - - ", "- "}));
}

void tst_GeneralEditor::previewRearrangementIsAChange()
{
    GeneralEditor page(library_->handler(), makeComponent("moved", CorvenaAttribute::HW));
    QSignalSpy changed(&page, &ItemEditor::contentChanged);
    // Qt signals are public, so the test can emit this one itself in place of a real drag in the
    // preview.
    emit page.findChild<ComponentPreviewBox*>()->endpointsRearranged();
    QCOMPARE(changed.count(), 1);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here or its meta-object code would be missing at link time.
QTEST_MAIN(tst_GeneralEditor)
#include "tst_GeneralEditor.moc"
