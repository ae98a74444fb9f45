/*
 * Checks a page that edits either a memory map's own content or one of its remaps, using real
 * widgets and no mocks of the page. The page is built on the shared fixture, filled once, and only
 * then wired to a list that logs its signals by short names. The tests drive the child widgets,
 * then compare the stored map or remap, the shown texts and the exact order of the log. Since the
 * log starts after the first fill, an empty list means that nothing was announced since then.
 */
#include "MemoryMapsFixture.h"

#include <componenteditor/memoryMaps/MemoryMapEditor.h>
#include <componenteditor/memoryMaps/SingleMemoryMapEditor.h>

#include <common/NameGroupEditor.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QtTest>

namespace
{
// The widget of the row of the page's definition form.
template <typename Widget>
Widget* definitionField(QWidget* page, int row)
{
    // The box is found by its title and the field by its row, so a renamed box gives null. The row
    // must exist, because the item is dereferenced unchecked; a field of another widget type comes
    // back as null from the cast.
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
    {
        if (box->title() == QStringLiteral("Memory map definition"))
        {
            auto* form = qobject_cast<QFormLayout*>(box->layout());
            return qobject_cast<Widget*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
        }
    }
    return nullptr;
}

// One page on its own fixture. The fixture is the base class, so it is built before the page and
// outlives it.
struct PageUnderTest : MemoryMapsFixture
{
    QScopedPointer<SingleMemoryMapEditor> page;
    QStringList events;

    explicit PageUnderTest(bool ofRemap)
    {
        // Both arms are cast to the base type because the conditional needs one common type. The
        // map itself is passed as the third argument in both modes, so a remap's page still knows
        // its map.
        const QSharedPointer<MemoryMapBase> element =
            ofRemap ? remap.staticCast<MemoryMapBase>() : map.staticCast<MemoryMapBase>();
        page.reset(new SingleMemoryMapEditor(component, element, map, &library, finder, formatter, parser,
            mapValidator));
        countReferencesOf(page.data());
        // The first fill comes before the connections below, so whatever it emits stays out of the
        // log.
        page->refresh();
        // Builds a slot that appends a fixed word. It captures only the pointer, which stays valid
        // because the callers pass string literals.
        const auto note = [this](const char* name) { return [this, name]() { events << name; }; };
        QObject::connect(page.data(), &SingleMemoryMapEditor::contentChanged, note("content"));
        QObject::connect(page.data(), &SingleMemoryMapEditor::graphicsChanged, note("graphics"));
        QObject::connect(page.data(), &SingleMemoryMapEditor::addressUnitBitsChanged, note("aub changed"));
        QObject::connect(page.data(), &SingleMemoryMapEditor::increaseReferences, note("+"));
        QObject::connect(page.data(), &SingleMemoryMapEditor::decreaseReferences, note("-"));
        // The table's signal is logged with its value, so 16 gives "table 16" and differs from the
        // page's own "aub changed".
        QObject::connect(page->findChild<MemoryMapEditor*>(), &MemoryMapEditor::assignNewAddressUnitBits,
            [this](const QString& bits) { events << "table " + bits; });
    }

    ReferenceSelector* remapState() const { return page->findChild<ReferenceSelector*>(); }
    // The search through the page also returns expression editors inside the table, so those with
    // the table as ancestor are skipped. What remains is the presence field of the form.
    ExpressionEditor* isPresent() const
    {
        for (ExpressionEditor* editor : page->findChildren<ExpressionEditor*>())
        {
            if (!page->findChild<MemoryMapEditor*>()->isAncestorOf(editor))
            {
                return editor;
            }
        }
        return nullptr;
    }
    QLabel* binding() const { return formField<QLabel>(3); }
    // A form layout gives its fields to the widget it is set on, so the parent of the first field
    // is the group box.
    QGroupBox* definitionBox() const { return qobject_cast<QGroupBox*>(formField<QWidget>(0)->parentWidget()); }
    template <typename Widget>
    Widget* formField(int row) const
    {
        return definitionField<Widget>(page.data(), row);
    }
};
}

class tst_SingleMemoryMapEditor : public QObject
{
    Q_OBJECT

private slots:
    void frame();
    void pageModes_data();
    void pageModes();
    void addressUnitBitsSignalOrder();
    void bindingFollowsTheName();
    void remapStateChoices();
    void presenceEdits();
    void refreshEmitsNothing();
};

// Fixes the page's structure: a splitter inside a resizable scroll area, with the table as its
// second part.
void tst_SingleMemoryMapEditor::frame()
{
    PageUnderTest t(false);
    auto* scrollArea = t.page->findChild<QScrollArea*>();
    QVERIFY(scrollArea);
    QCOMPARE(scrollArea->frameShape(), QFrame::NoFrame);
    QVERIFY(scrollArea->widgetResizable());
    auto* splitter = qobject_cast<QSplitter*>(scrollArea->widget());
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->handleWidth(), 10);
    QCOMPARE(splitter->count(), 2);
    QVERIFY(qobject_cast<MemoryMapEditor*>(splitter->widget(1)));
    QCOMPARE(splitter->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // Handle 1 is the one between the two parts; Qt keeps handle 0 hidden.
    auto* line = splitter->handle(1)->findChild<QFrame*>();
    QVERIFY(line);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);

    auto* nameEditor = t.page->findChild<NameGroupEditor*>();
    // The title speaks of a remap even here, on the page of the map's own content.
    QCOMPARE(nameEditor->title(), QStringLiteral("Memory remap name and description"));

    auto* form = qobject_cast<QFormLayout*>(t.definitionBox()->layout());
    QStringList labels;
    for (int row = 0; row < form->rowCount(); ++row)
    {
        labels << qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget())->text();
    }
    QCOMPARE(labels, QStringList({"Address Unit Bits [AUB]:", "Is present, f(x):", "Remap state:",
                         "Slave interface binding:"}));
    QVERIFY(t.formField<ReferenceSelector>(2)->property("mandatoryField").toBool());
    QCOMPARE(t.isPresent()->height(), 20);

    // Help is requested on showing only: show, hide, show gives two requests.
    QSignalSpy help(t.page.data(), &SingleMemoryMapEditor::helpUrlRequested);
    t.page->show();
    t.page->hide();
    t.page->show();
    QCOMPARE(help.count(), 2);
    QCOMPARE(help.first().first().toString(), QStringLiteral("componenteditor/memorymap.html"));
}

// The two modes mirror each other: the map's page edits the address unit bits and locks the state,
// a remap's page does the reverse. State and presence texts differ too, so a page reading the
// wrong element fails.
void tst_SingleMemoryMapEditor::pageModes_data()
{
    QTest::addColumn<bool>("ofRemap");
    QTest::addColumn<bool>("aubEnabled");
    QTest::addColumn<bool>("stateEnabled");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("presence");

    QTest::newRow("the map's own content") << false << true << false << "Default" << "ON";
    QTest::newRow("a remap") << true << false << true << "low" << "";
}

void tst_SingleMemoryMapEditor::pageModes()
{
    QFETCH(bool, ofRemap);
    QFETCH(bool, aubEnabled);
    QFETCH(bool, stateEnabled);
    QFETCH(QString, state);
    QFETCH(QString, presence);

    PageUnderTest t(ofRemap);
    // Both modes show the same 8; only whether it can be edited differs.
    QCOMPARE(t.formField<QLineEdit>(0)->text(), QStringLiteral("8"));
    QCOMPARE(t.formField<QLineEdit>(0)->isEnabled(), aubEnabled);
    QCOMPARE(t.remapState()->isEnabled(), stateEnabled);
    QCOMPARE(t.remapState()->currentText(), state);
    QCOMPARE(t.isPresent()->toPlainText(), presence);
    QCOMPARE(t.binding()->text(), QStringLiteral("bus"));

    // A copy of the map is no map of this page: it is edited as a remap would be.
    MemoryMapsFixture other;
    // The copy has the same type and content as the map but is another object. The locked field
    // below shows that the page compares identity, not type or values.
    QSharedPointer<MemoryMap> copy(new MemoryMap(*other.map));
    SingleMemoryMapEditor copyPage(other.component, copy, other.map, &other.library, other.finder, other.formatter,
        other.parser, other.mapValidator);
    copyPage.refresh();
    QVERIFY(!definitionField<QLineEdit>(&copyPage, 0)->isEnabled());
}

void tst_SingleMemoryMapEditor::addressUnitBitsSignalOrder()
{
    PageUnderTest t(false);
    QLineEdit* bits = t.formField<QLineEdit>(0);
    int position = 0;
    QString letter = QStringLiteral("x");
    // The validator takes its arguments by reference and may change them, hence the variables.
    // Invalid, unlike Intermediate, means the letter cannot even be typed.
    QCOMPARE(bits->validator()->validate(letter, position), QValidator::Invalid);

    bits->setText(QStringLiteral("16"));
    // Setting the text from code does not emit this signal, so the test sends it as leaving the
    // field would.
    emit bits->editingFinished();
    QCOMPARE(t.map->getAddressUnitBits(), QStringLiteral("16"));
    // The page first announces the change, and the table gets the new value last.
    QCOMPARE(t.events, QStringList({"aub changed", "content", "table 16"}));

    t.events.clear();
    // An emptied field is stored as empty text and does not fall back to the old 16.
    bits->setText(QString());
    emit bits->editingFinished();
    QCOMPARE(t.map->getAddressUnitBits(), QString());
}

void tst_SingleMemoryMapEditor::bindingFollowsTheName()
{
    PageUnderTest t(true);
    // Only interfaces that refer to the map by name are listed: "second" joins "bus", while
    // "elsewhere" refers to "other" and stays out.
    t.addSlave("second", "map");
    t.addSlave("elsewhere", "other");
    t.page->refresh();
    QCOMPARE(t.binding()->text(), QStringLiteral("bus, second"));

    // The remap's name is not what binds: the map's is.
    auto* nameEdit = t.page->findChild<NameGroupEditor*>()->findChild<QLineEdit*>();
    QTest::keyClicks(nameEdit, "x");
    QCOMPARE(t.binding()->text(), QStringLiteral("bus, second"));

    PageUnderTest own(false);
    auto* mapNameEdit = own.page->findChild<NameGroupEditor*>()->findChild<QLineEdit*>();
    // The added interfaces belong to the first page's fixture, so typing "other" here lists only
    // the fixture's own s1 and s2.
    mapNameEdit->clear();
    QTest::keyClicks(mapNameEdit, "other");
    QCOMPARE(own.map->name(), QStringLiteral("other"));
    QCOMPARE(own.binding()->text(), QStringLiteral("s1, s2"));
    emit mapNameEdit->editingFinished();
    QVERIFY(own.events.contains("graphics"));
    // One backspace leaves "othe", which no interface refers to. The label follows each key,
    // without waiting for the end of editing.
    QTest::keyClick(mapNameEdit, Qt::Key_Backspace);
    QCOMPARE(own.binding()->text(), QStringLiteral("No binding"));
}

void tst_SingleMemoryMapEditor::remapStateChoices()
{
    PageUnderTest t(true);
    ReferenceSelector* selector = t.remapState();
    QCOMPARE(selector->count(), 3);

    // The page starts at "low", so picking "high" is a real change of index; a combo box reports
    // nothing when the index stays the same.
    selector->setCurrentIndex(selector->findText("high"));
    QCOMPARE(t.remap->getRemapState(), QStringLiteral("high"));
    QCOMPARE(t.events, QStringList{"content"});

    // Without a state the placeholder shows in red; choosing it again stores no state.
    t.remap->setRemapState(QString());
    t.page->refresh();
    QCOMPARE(selector->currentText(), QStringLiteral("No remap state selected."));
    QCOMPARE(selector->itemData(selector->currentIndex(), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    const int placeholder = selector->currentIndex();
    // Moving away first is needed: setting the index that is already current would emit nothing,
    // and the store would not be tested.
    selector->setCurrentIndex(1);
    selector->setCurrentIndex(placeholder);
    QCOMPARE(t.remap->getRemapState(), QString());

    // A component without remap states offers only the empty choice.
    t.component->getRemapStates()->clear();
    // The stored name no longer exists in the component. It is still shown, in red, so the user
    // can see what the remap refers to.
    t.remap->setRemapState(QStringLiteral("low"));
    t.page->refresh();
    QCOMPARE(selector->currentText(), QStringLiteral("low"));
    QCOMPARE(selector->itemData(selector->currentIndex(), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // On the map's own page a choice changes nothing.
    PageUnderTest own(false);
    // The selector is disabled on this page, so the test enables it to reach the handler behind
    // it.
    own.remapState()->setEnabled(true);
    own.remapState()->setCurrentIndex(0);
    QVERIFY(own.events.isEmpty());
}

void tst_SingleMemoryMapEditor::presenceEdits()
{
    PageUnderTest t(true);
    ExpressionEditor* editor = t.isPresent();
    editor->setExpression(QStringLiteral("uuid_on"));
    // Ends the edit as leaving the field would; the page then reports content before graphics.
    emit editor->editingFinished();
    QCOMPARE(t.remap->getIsPresent(), QStringLiteral("uuid_on"));
    QCOMPARE(t.map->getIsPresent(), QStringLiteral("uuid_on"));
    QCOMPARE(t.events, QStringList({"content", "graphics"}));

    PageUnderTest own(false);
    own.isPresent()->setExpression(QStringLiteral("0"));
    emit own.isPresent()->editingFinished();
    QCOMPARE(own.map->getIsPresent(), QStringLiteral("0"));
    // Each page writes to its own element: the 0 went to the map, and the remap's presence stays
    // empty.
    QCOMPARE(own.remap->getIsPresent(), QString());
}

void tst_SingleMemoryMapEditor::refreshEmitsNothing()
{
    for (bool ofRemap : {false, true})
    {
        PageUnderTest t(ofRemap);
        t.remap->setIsPresent(QStringLiteral("uuid_on*uuid_width"));
        t.page->refresh();
        // The first refresh shows the new expression, the second refills fields that already hold
        // it. Neither may look like a user's edit, nor log a change of reference counts.
        t.page->refresh();
        QCOMPARE(t.events, QStringList());
    }
}

// Supplies a main with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_SingleMemoryMapEditor)
#include "tst_SingleMemoryMapEditor.moc"
