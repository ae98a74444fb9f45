/*
 * Exercises the dock that shows one ad hoc port and lets the user tie it off. Each test builds a
 * scene with a design, a diagram and a counting edit provider, hands a port item to the editor,
 * and then compares the shown fields with the connections stored in the design. Edits go in as
 * text followed by the field's editingFinished signal, and the provider's count of added commands
 * tells whether something was recorded. The editor sits in a real dock widget because it also
 * changes that dock's maximum height.
 */
#include <designeditors/docks/AdHocEditor.h>

#include "AdHocScene.h"

#include <docmodel/common/Parameter.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QCompleter>
#include <QDockWidget>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// The dock takes ownership of the editor through setWidget(), so the raw pointer is not deleted
// here. Both members are initialised before the constructor body runs, which makes the call there
// valid.
struct EditorUnderTest
{
    EditorUnderTest() { dock.setWidget(editor); }

    ExpressionEditor* tieOffEditor() const { return editor->findChild<ExpressionEditor*>(); }

    // Returns the value labels in the order findChildren() gives them: name, direction, left
    // bound, right bound. Empty texts are kept, so a cleared form gives four empty strings, not an
    // empty list.
    QStringList labels() const
    {
        QStringList texts;
        for (QLabel* label : editor->findChildren<QLabel*>())
        {
            // The form's own row labels end in a colon.
            if (!label->text().endsWith(':') && label->buddy() == nullptr)
            {
                texts << label->text();
            }
        }
        return texts;
    }

    // Types the text as the user does and leaves the field.
    void enter(const QString& text)
    {
        tieOffEditor()->setExpression(text);
        // Emitted by hand, because setting the text from code does not take the focus through the
        // field and so would not end an edit.
        emit tieOffEditor()->editingFinished();
    }

    QDockWidget dock;
    AdHocEditor* editor = new AdHocEditor(nullptr);
};
}

class tst_AdHocEditor : public QObject
{
    Q_OBJECT

private slots:
    void tieOffByDirectionAndLock_data();
    void tieOffByDirectionAndLock();
    void portFieldsAndBounds();
    void wordsReadInAnyCase_data();
    void wordsReadInAnyCase();
    void newTieOffMakesTheConnectionAndUndoTakesItOut();
    void clearingTwiceMakesOneCommand();
    void tieOffOfAnotherInstanceIsNotFound();
    void itemWithoutPortModelEmptiesTheFields();
    void closingTheSceneWhileEditingReadsNothing();
};

// A tie-off feeds a value into something that reads it. Seen from inside the design, that is an
// input of an instance but an output of the top component, so the two halves mirror each other. An
// inout takes one on both sides, a phantom on neither.
void tst_AdHocEditor::tieOffByDirectionAndLock_data()
{
    QTest::addColumn<bool>("topLevel");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("instance input") << false << "in_p" << false << true;
    QTest::newRow("instance output") << false << "out_p" << false << false;
    QTest::newRow("instance inout") << false << "io_p" << false << true;
    QTest::newRow("instance phantom") << false << "ph_p" << false << false;
    QTest::newRow("top input") << true << "in_p" << false << false;
    QTest::newRow("top output") << true << "out_p" << false << true;
    QTest::newRow("top inout") << true << "io_p" << false << true;
    QTest::newRow("top phantom") << true << "ph_p" << false << false;
    QTest::newRow("instance input, locked") << false << "in_p" << true << false;
    QTest::newRow("top inout, locked") << true << "io_p" << true << false;
}

void tst_AdHocEditor::tieOffByDirectionAndLock()
{
    QFETCH(bool, topLevel);
    QFETCH(QString, port);
    QFETCH(bool, locked);
    QFETCH(bool, allowed);

    AdHocScene scene;
    // The value is stored for the directions that do not allow a tie-off too, so an empty field
    // there means that the editor withholds it and not that there was nothing to show.
    scene.tieOff(topLevel ? QString() : QString("u1"), port, "5");
    scene.diagram->setProtection(locked);
    EditorUnderTest test;
    // The cast gives both branches of the conditional one common type.
    AdHocItem* item = topLevel ? static_cast<AdHocItem*>(scene.topPorts.value(port)) : scene.port(scene.u1, port);
    test.editor->setAdHocPort(item, scene.diagram.data(), scene.provider);

    QCOMPARE(test.tieOffEditor()->isEnabled(), allowed);
    // A locked design still shows the stored tie-off.
    const bool tiedOff = allowed || locked;
    QCOMPARE(test.tieOffEditor()->getExpression(), tiedOff ? QString("5") : QString());
    QCOMPARE(test.dock.maximumHeight(), QWIDGETSIZE_MAX);
}

void tst_AdHocEditor::portFieldsAndBounds()
{
    AdHocScene scene;
    QSharedPointer<Port> model = scene.component->getPort("in_p");
    // The left bound evaluates to 7. The right one is an incomplete expression and has to appear
    // as "n/a".
    model->setLeftBound("2 + 5");
    model->setRightBound("3 +");
    auto width = QSharedPointer<Parameter>::create();
    width->setName("WIDTH");
    width->setValueId("uuid-width");
    width->setValue("8");
    scene.component->getParameters()->append(width);
    EditorUnderTest test;
    test.editor->setAdHocPort(scene.port(scene.u1, "in_p"), scene.diagram.data(), scene.provider);
    QCOMPARE(test.labels(), (QStringList {"in_p", "in", "7", "n/a"}));
    // The completion offers the parameters of the shown port's component.
    QCOMPARE(test.editor->findChild<QCompleter*>()->model()->rowCount(), 1);

    test.editor->clear();
    // Looks at the direct children of the editor and skips the fixed row labels. It asks
    // isVisibleTo(), because the dock itself was not shown and isVisible() would be false for the
    // fields in any case.
    for (QWidget* field : test.editor->findChildren<QWidget*>())
    {
        if (qobject_cast<QLabel*>(field) && qobject_cast<QLabel*>(field)->text().endsWith(':'))
        {
            continue;
        }
        if (field->parentWidget() == test.editor)
        {
            QVERIFY2(!field->isVisibleTo(test.editor), qPrintable(field->metaObject()->className()));
        }
    }
    QCOMPARE(test.dock.maximumHeight(), 20);
}

void tst_AdHocEditor::wordsReadInAnyCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("toolTip");
    // The field keeps the text as it was stored, while the tool tip tells what it means: "Default"
    // with the default value "8 * 2" gives 16, and "4 - 1" gives 3. The first row has a default
    // value as well, which must not replace "Open".
    QTest::newRow("OPEN") << "OPEN" << "1" << "Open";
    QTest::newRow("Default evaluates the port's default") << "Default" << "8 * 2" << "16";
    QTest::newRow("default without a default value") << "default" << "" << "No default value defined for port in_p";
    QTest::newRow("expression") << "4 - 1" << "" << "3";
}

void tst_AdHocEditor::wordsReadInAnyCase()
{
    QFETCH(QString, stored);
    QFETCH(QString, defaultValue);
    QFETCH(QString, toolTip);

    AdHocScene scene;
    scene.component->getPort("in_p")->setDefaultValue(defaultValue);
    scene.tieOff("u1", "in_p", stored);
    EditorUnderTest test;
    test.editor->setAdHocPort(scene.port(scene.u1, "in_p"), scene.diagram.data(), scene.provider);
    QCOMPARE(test.tieOffEditor()->getExpression(), stored);
    QCOMPARE(test.tieOffEditor()->toolTip(), toolTip);
    // Showing a port must not count as an edit, whatever the spelling of the stored word.
    QCOMPARE(scene.provider->added, 0);
}

void tst_AdHocEditor::newTieOffMakesTheConnectionAndUndoTakesItOut()
{
    AdHocScene scene;
    EditorUnderTest test;
    QSignalSpy changed(test.editor, &AdHocEditor::contentChanged);

    test.editor->setAdHocPort(scene.port(scene.u1, "in_p"), scene.diagram.data(), scene.provider);
    test.enter("open");
    QCOMPARE(scene.provider->added, 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(test.tieOffEditor()->toolTip(), QString("Open"));
    QCOMPARE(scene.design->getAdHocConnections()->size(), 1);
    QSharedPointer<AdHocConnection> made = scene.design->getAdHocConnections()->first();
    // The name is made of instance, port and a fixed ending. The top-level connection below has no
    // instance part and refers to its port as an external one.
    QCOMPARE(made->name(), QString("u1_in_p_to_tiedValue"));
    QCOMPARE(made->getTiedValue(), QString("open"));
    QCOMPARE(made->getInternalPortReferences()->size(), 1);
    QCOMPARE(made->getInternalPortReferences()->first()->getComponentRef(), QString("u1"));
    QVERIFY(made->getExternalPortReferences()->isEmpty());

    test.editor->setAdHocPort(scene.topPorts.value("out_p"), scene.diagram.data(), scene.provider);
    test.enter("1");
    QCOMPARE(scene.design->getAdHocConnections()->last()->name(), QString("out_p_to_tiedValue"));
    QCOMPARE(scene.design->getAdHocConnections()->last()->getExternalPortReferences()->size(), 1);
    QVERIFY(scene.topPorts.value("out_p")->getTieOffLabel());

    // Two commands were added, so two undos are needed to empty the design; the label on the
    // top-level item has to go along with its connection.
    scene.provider->undo();
    scene.provider->undo();
    QVERIFY(scene.design->getAdHocConnections()->isEmpty());
    QVERIFY(!scene.topPorts.value("out_p")->getTieOffLabel());
    scene.provider->redo();
    QCOMPARE(scene.design->getAdHocConnections()->size(), 1);
    // The redo must bring back the very object made first, not an equal copy, so that other
    // holders of the pointer still refer to the connection in the design.
    QCOMPARE(scene.design->getAdHocConnections()->first(), made);
}

void tst_AdHocEditor::clearingTwiceMakesOneCommand()
{
    AdHocScene scene;
    QSharedPointer<AdHocConnection> tied = scene.tieOff("u1", "io_p", "3");
    EditorUnderTest test;
    test.editor->setAdHocPort(scene.port(scene.u1, "io_p"), scene.diagram.data(), scene.provider);

    // Leaving the field with the value it already had records nothing.
    test.enter("3");
    QCOMPARE(scene.provider->added, 0);
    test.enter("");
    QCOMPARE(scene.provider->added, 1);
    QVERIFY(!scene.design->getAdHocConnections()->contains(tied));
    // The connection is already gone at this point, so a second commit of the empty text has
    // nothing to remove and must not add a command.
    test.enter("");
    QCOMPARE(scene.provider->added, 1);

    scene.provider->undo();
    QVERIFY(scene.design->getAdHocConnections()->contains(tied));
    QCOMPARE(tied->getTiedValue(), QString("3"));
}

void tst_AdHocEditor::tieOffOfAnotherInstanceIsNotFound()
{
    AdHocScene scene;
    scene.tieOff("u1", "in_p", "7");
    // Names compare exactly.
    scene.tieOff("U2", "in_p", "8");
    EditorUnderTest test;
    test.editor->setAdHocPort(scene.port(scene.u2, "in_p"), scene.diagram.data(), scene.provider);
    QCOMPARE(test.tieOffEditor()->getExpression(), QString());
    test.editor->setAdHocPort(scene.port(scene.u1, "in_p"), scene.diagram.data(), scene.provider);
    QCOMPARE(test.tieOffEditor()->getExpression(), QString("7"));
}

void tst_AdHocEditor::itemWithoutPortModelEmptiesTheFields()
{
    AdHocScene scene;
    scene.tieOff("u1", "in_p", "default");
    EditorUnderTest test;
    // A valid port is shown first, so that the empty fields below prove that old values were
    // cleared rather than not yet filled.
    test.editor->setAdHocPort(scene.port(scene.u1, "in_p"), scene.diagram.data(), scene.provider);
    QCOMPARE(test.labels().first(), QString("in_p"));

    // A top-level item whose port is gone from the component.
    auto group = QSharedPointer<CorvenaPlaceholder>::create(QStringLiteral("corvena:adHocVisibilities"));
    auto* orphan = new AdHocInterfaceItem(scene.topComponent, QSharedPointer<Port>(), group);
    scene.diagram->addItem(orphan);
    test.editor->setAdHocPort(orphan, scene.diagram.data(), scene.provider);
    QCOMPARE(test.labels(), (QStringList {"", "", "", ""}));
    QVERIFY(!test.tieOffEditor()->isEnabled());
    QCOMPARE(test.tieOffEditor()->getExpression(), QString());
    // The signal reaches the editor even though the field is disabled, so the commit itself has to
    // cope with an item that has no port.
    test.enter("1");
    QCOMPARE(scene.provider->added, 0);

    // Nothing but an ad hoc endpoint is shown.
    test.editor->setAdHocPort(nullptr, scene.diagram.data(), scene.provider);
    QCOMPARE(test.labels(), (QStringList {"", "", "", ""}));
}

void tst_AdHocEditor::closingTheSceneWhileEditingReadsNothing()
{
    // Created on the heap so that it can be destroyed while the editor still shows one of its
    // items.
    auto* scene = new AdHocScene;
    EditorUnderTest test;
    test.dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&test.dock));
    test.editor->setAdHocPort(scene->port(scene->u1, "in_p"), scene->diagram.data(), scene->provider);
    test.tieOffEditor()->setFocus();
    // Focus arrives asynchronously once the window is active, hence the waiting check. The text
    // set next stays uncommitted.
    QTRY_VERIFY(test.tieOffEditor()->hasFocus());
    test.tieOffEditor()->setExpression("12");

    // A reference of its own keeps the provider alive after the scene is gone, so that its count
    // can still be read.
    QSharedPointer<CountingEditProvider> provider = scene->provider;
    // The tab goes first with its diagram and items; the main window clears the dock afterwards.
    delete scene;
    // Clearing may take the focus from the field and so end the pending edit of "12" when the
    // item, diagram and design of that port are already gone. The second call checks that clearing
    // an empty editor is harmless.
    test.editor->clear();
    test.editor->clear();
    QCOMPARE(provider->added, 0);
}

QTEST_MAIN(tst_AdHocEditor)
#include "tst_AdHocEditor.moc"
