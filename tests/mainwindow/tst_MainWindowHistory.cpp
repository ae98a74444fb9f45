#include "MainWindowFixture.h"
#include "designeditors/diagramkit/SceneMouse.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>

#include <QGraphicsView>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowFixture;

namespace
{
const VLNV BOARD = TestLibrary::component("acme:ip:board:draft");
const VLNV BOARD_DESIGN = TestLibrary::design("acme:ip:board.design:draft");

// A draft board, so that its tab opens unlocked, whose view "structural" holds one processor.
void addBoard(TestLibrary& library)
{
    auto design = QSharedPointer<Design>::create(BOARD_DESIGN);
    auto cpu = QSharedPointer<ComponentInstance>::create(QStringLiteral("cpu_0"),
        QSharedPointer<ConfigurableVLNVReference>::create(TestLibrary::component("acme:ip:cpu.comp:1.0")));
    design->getComponentInstances()->append(cpu);
    library.add(design);

    auto board = QSharedPointer<Component>::create(BOARD);
    board->setImplementation(CorvenaAttribute::HW);
    auto view = QSharedPointer<View>::create(QStringLiteral("structural"));
    view->setDesignInstantiationRef(QStringLiteral("structural_design"));
    board->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("structural_design"));
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(BOARD_DESIGN));
    board->getDesignInstantiations()->append(instantiation);
    library.add(board);
}
}

// The main window's undo and redo on the open design tab, and what closing the window asks then.
class tst_MainWindowHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exitAsksOnlyAwayFromTheSavedDesign_data();
    void exitAsksOnlyAwayFromTheSavedDesign();

private:
    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
};

void tst_MainWindowHistory::initTestCase()
{
    library_.reset(new TestLibrary);
    addBoard(*library_);
    QVERIFY(library_->errors().isEmpty());
}

void tst_MainWindowHistory::init()
{
    startFresh(pluginFolder_.path());
}

void tst_MainWindowHistory::cleanup()
{
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_MainWindowHistory::exitAsksOnlyAwayFromTheSavedDesign_data()
{
    QTest::addColumn<bool>("redone");
    QTest::newRow("deletion undone") << false;
    QTest::newRow("deletion undone and redone") << true;
}

// The user clicks the instance, presses Delete in the tab and Ctrl+Z in the window, and closes the
// window: the design as opened needs no save; redone, it does.
void tst_MainWindowHistory::exitAsksOnlyAwayFromTheSavedDesign()
{
    QFETCH(bool, redone);

    MainWindow window;
    window.onLibrarySearch();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.openDesign(BOARD, QStringLiteral("structural"));
    auto* tab = qobject_cast<DesignWidget*>(currentTab(window));
    QVERIFY(tab);
    QVERIFY(!tab->isProtected());
    QCOMPARE(tab->getInstances().size(), 1);
    ComponentItem* cpu = tab->getInstances().first();
    tab->getView()->centerOn(cpu);
    SceneMouse mouse(*tab->getView());
    mouse.press(cpu->scenePos() + QPointF(0, 20));
    mouse.release(cpu->scenePos() + QPointF(0, 20));
    QVERIFY(cpu->isSelected());

    QTest::keyClick(tab, Qt::Key_Delete);
    QVERIFY(tab->getInstances().isEmpty());
    QVERIFY(tab->isModified());
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tab->getInstances().size(), 1);
    QVERIFY(!tab->isModified());
    if (redone)
    {
        QTest::keySequence(&window, QKeySequence(QKeySequence::Redo));
        QVERIFY(tab->getInstances().isEmpty());
        QVERIFY(tab->isModified());
        dialogs().answerButton(QMessageBox::No);
    }

    QVERIFY(window.close());
    QStringList asked;
    for (const UserDialogs::Message& message : messages())
    {
        asked.append(message.text);
    }
    QCOMPARE(asked, redone ? QStringList {"Do you want to save changes to board.design (draft)?"} : QStringList());
}

QTEST_MAIN(tst_MainWindowHistory)
#include "tst_MainWindowHistory.moc"
