#include "ExampleSoc.h"
#include "ShownDrawing.h"
#include "SocFixture.h"
#include "ValidatedSave.h"
#include "designeditors/framework/DesignText.h"

#include <common/IEditProvider.h>

#include <QImage>
#include <QtTest>

namespace
{
// The example library's soc.design, whose clock joins both instances and the top port clk, or a
// soc whose clock joins its three instances and no top port.
enum class Soc
{
    EXAMPLE,
    THREE_CLOCKED
};

bool addSoc(TestLibrary& library, Soc soc)
{
    if (soc == Soc::EXAMPLE)
    {
        return ExampleSoc::addExamples(library);
    }
    using HWDeletionFixture::adHocConnection;
    QSharedPointer<Design> design = SocFixture::design();
    design->getAdHocConnections()->clear();
    design->getAdHocConnections()->append({adHocConnection("timer_0_irq_to_cpu_0_irq", {"timer_0.irq", "cpu_0.irq"}),
        adHocConnection("clk", {"cpu_0.clk", "timer_0.clk", "timer_1.clk"})});
    return SocFixture::addTo(library, design);
}

// The design as written, its ad-hoc connections in their order with their ends in theirs, every
// line with its ends and route, and the picture, with nothing selected.
struct Drawn
{
    QStringList design;
    QStringList adHoc;
    QStringList lines;
    QImage picture;
};

Drawn drawnBy(const HWDesignWidget& tab)
{
    HWDesignDiagram* diagram = ExampleSoc::diagram(tab);
    diagram->clearSelection();
    return Drawn {canonicalDesign(diagram->getDesign()), HWDeletionFixture::adHocEnds(*diagram->getDesign()),
        SocFixture::lines(*diagram), ShownDrawing::picture(*diagram)};
}

void compare(const Drawn& actual, const Drawn& expected)
{
    QCOMPARE(actual.design, expected.design);
    QCOMPARE(actual.adHoc, expected.adHoc);
    QCOMPARE(actual.lines, expected.lines);
    QCOMPARE(actual.picture, expected.picture);
}
}

Q_DECLARE_METATYPE(Soc)

// Deleting ad-hoc lines in the shown HW design tab. An ad-hoc connection with more than two ends
// is drawn as one line per pair of ends, all of them standing for the one connection of the
// design: a line deleted takes out of the design only what it alone stood for.
class tst_AdHocConnectionDeleteCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void deletedLineLeavesTheOthers_data();
    void deletedLineLeavesTheOthers();
};

void tst_AdHocConnectionDeleteCommand::init()
{
    ScriptedUserDialogs::current().reset();
}

void tst_AdHocConnectionDeleteCommand::deletedLineLeavesTheOthers_data()
{
    QTest::addColumn<Soc>("soc");
    // An instance, or the line ending at an instance's port.
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("adHocLeft");

    QTest::newRow("soc.design's processor, the timer's clock line left")
        << Soc::EXAMPLE << "cpu_0" << QStringList {"clk: timer_0.clk top:clk"};
    QTest::newRow("soc.design's timer, the processor's clock line left")
        << Soc::EXAMPLE << "timer_0" << QStringList {"clk: cpu_0.clk top:clk"};
    QTest::newRow("soc.design's clock line to the processor")
        << Soc::EXAMPLE << "cpu_0.clk"
        << QStringList {"timer_0_irq_to_cpu_0_irq: timer_0.irq cpu_0.irq", "clk: timer_0.clk top:clk"};
    QTest::newRow("three clocked instances, one at an end")
        << Soc::THREE_CLOCKED << "timer_0" << QStringList {"clk: cpu_0.clk timer_1.clk"};
    QTest::newRow("three clocked instances, the line to the last")
        << Soc::THREE_CLOCKED << "timer_1.clk"
        << QStringList {"timer_0_irq_to_cpu_0_irq: timer_0.irq cpu_0.irq", "clk: cpu_0.clk timer_0.clk"};
    QTest::newRow("three clocked instances, the one all clock lines start at")
        << Soc::THREE_CLOCKED << "cpu_0" << QStringList {};
}

// The selection deleted by the Delete key, undone, redone, undone and redone: each undo gives back
// the design as written, every ad-hoc connection and reference at its place, and the drawing
// before, pixel for pixel; each redo those after the deletion. Saved, closed with its history and
// reopened, the tab draws every line left as it was and the design holds exactly the ends of
// those lines.
void tst_AdHocConnectionDeleteCommand::deletedLineLeavesTheOthers()
{
    QFETCH(Soc, soc);
    QFETCH(QString, selected);
    QFETCH(QStringList, adHocLeft);

    TestLibrary library;
    QVERIFY(addSoc(library, soc));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    QVERIFY(tab);
    QSharedPointer<IEditProvider> history = tab->getEditProvider();
    // Every route in the design, as a tool that stores them all leaves it: the lines that move
    // with the deletion and back store theirs.
    for (QGraphicsItem* item : ExampleSoc::diagram(*tab)->items())
    {
        if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
        {
            connection->setRoute(connection->route());
        }
    }
    const Drawn before = drawnBy(*tab);

    QGraphicsItem* item = selected.contains('.') ? static_cast<QGraphicsItem*>(ExampleSoc::line(*tab, selected))
                                                 : ExampleSoc::instance(*tab, selected);
    QVERIFY2(item, qPrintable(selected));
    item->setSelected(true);
    QTest::keyClick(tab.get(), Qt::Key_Delete);
    const Drawn deleted = drawnBy(*tab);
    QVERIFY(deleted.lines != before.lines);

    for (int round = 0; round < 2; ++round)
    {
        history->undo();
        compare(drawnBy(*tab), before);
        QVERIFY(!QTest::currentTestFailed());
        history->redo();
        compare(drawnBy(*tab), deleted);
        QVERIFY(!QTest::currentTestFailed());
    }

    ValidatedSave::save(*tab, *library.handler());
    QVERIFY(!QTest::currentTestFailed());
    tab.reset();
    tab = ExampleSoc::open(library);
    QVERIFY(tab);
    const Drawn reopened = drawnBy(*tab);
    QCOMPARE(reopened.lines, deleted.lines);
    QCOMPARE(reopened.picture, deleted.picture);
    QCOMPARE(HWDeletionFixture::adHocEnds(*ExampleSoc::diagram(*tab)->getDesign()), adHocLeft);
}

QTEST_MAIN(tst_AdHocConnectionDeleteCommand)
#include "tst_AdHocConnectionDeleteCommand.moc"
