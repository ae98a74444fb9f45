/*
 * Checks sticky notes and their association lines in a diagram scene: how a note looks, how it is
 * stored as XML, how it reacts to the mouse and to editing, and how the undo commands change it.
 * User actions reach the tests as undo commands carried by the modified signal, while the add,
 * remove and endpoint commands are built and run directly. A note, its lines and the boxes they
 * end at refer to one another, so the command tests look at both ends after redo and undo. The end
 * position of a line is a shared object that also sits in the note's stored list.
 */
#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestDiagram.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationAddCommand.h>
#include <designeditors/framework/AssociationChangeEndpointCommand.h>
#include <designeditors/framework/ColorFillTextItem.h>
#include <designeditors/framework/StickyNote.h>
#include <designeditors/framework/StickyNoteAddCommand.h>
#include <designeditors/framework/StickyNoteEditCommand.h>
#include <designeditors/framework/StickyNoteMoveCommand.h>
#include <designeditors/framework/StickyNoteRemoveCommand.h>

#include <docmodel/common/CorvenaPosition.h>
#include <docmodel/common/VendorExtension.h>

#include <QDomDocument>
#include <QTextDocument>
#include <QFocusEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPointer>
#include <QXmlStreamWriter>
#include <QtTest>

namespace
{
// Writes just the note's extension, with no surrounding document, so that tests can compare the
// exact string, including element order and the form of empty elements.
QString xmlOf(const StickyNote& note)
{
    QString text;
    QXmlStreamWriter writer(&text);
    note.getVendorExtension()->write(writer);
    return text;
}

// The stored fragments use the corvena prefix without declaring it. The root element supplies the
// declaration, and the true argument turns on namespace processing, so the prefix is resolved
// while parsing.
QDomElement element(const QString& xml)
{
    QDomDocument document;
    document.setContent(QString("<root xmlns:corvena=\"http://corvena.org\">%1</root>").arg(xml), true);
    return document.documentElement().firstChildElement();
}

// Searches direct children only and returns the first match, or null. The dynamic_cast also
// accepts classes derived from T, so T has to be specific enough to pick out the wanted child.
template <typename T>
T* child(const StickyNote& note)
{
    for (QGraphicsItem* item : note.childItems())
    {
        if (auto* found = dynamic_cast<T*>(item))
        {
            return found;
        }
    }
    return nullptr;
}

// An association line that counts its paints.
class CountingAssociation : public Association
{
public:
    using Association::Association;
    // The base call must stay: the line is still drawn as usual, and whatever the base does while
    // painting is part of what the repaint test measures.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        ++paints;
        Association::paint(painter, option, widget);
    }
    int paints = 0;
};

// Gives a new object on each call, so two lines never share an end. The origin is just a start
// value until the line is updated.
QSharedPointer<CorvenaPosition> newEnd()
{
    return QSharedPointer<CorvenaPosition>::create(QPointF());
}
}

class tst_StickyNote : public QObject
{
    Q_OBJECT

private slots:
    void newNoteLooksAndStores();
    void readsStoredNote_data();
    void readsStoredNote();
    void snapsBelowHeaders_data();
    void snapsBelowHeaders();
    void mouseOnNote();
    void editRecordsTextAndTime();
    void addAndRemoveCommands();
    void removeWithLinesAndUndo();
    void changeEndpointCommand();
    void lineFollowsItemsWithoutRepaintLoop();
};

void tst_StickyNote::newNoteLooksAndStores()
{
    StickyNote note;
    QCOMPARE(note.type(), QGraphicsItem::UserType + 10);
    QVERIFY(!note.getTimestamp().isEmpty());
    QCOMPARE(child<QGraphicsSimpleTextItem>(note)->text(), note.getTimestamp());
    // Parsing the stamp and formatting it again must give the same string, which shows that it is
    // in the system locale's short format. Comparing with the current time instead could fail when
    // the minute changes between the two.
    QCOMPARE(note.getTimestamp(), QLocale::system().toString(
        QLocale::system().toDateTime(note.getTimestamp(), QLocale::ShortFormat), QLocale::ShortFormat));

    // The comparison is textual, so the empty content must be a start and end tag pair, while the
    // empty associations element closes itself.
    QCOMPARE(xmlOf(note), QString("<corvena:note><corvena:position x=\"0\" y=\"0\"/><corvena:content></corvena:content>"
        "<corvena:associations/><corvena:timestamp>%1</corvena:timestamp></corvena:note>")
        .arg(note.getTimestamp()));

    auto* text = child<ColorFillTextItem>(note);
    QCOMPARE(text->pos(), QPointF(0, 20));
    QCOMPARE(text->textWidth(), 160.0);
    QVERIFY(text->textInteractionFlags() & Qt::TextEditable);

    auto* pin = child<QGraphicsPixmapItem>(note);
    QVERIFY(!pin->pixmap().isNull());
    // The pin is right-aligned: its left edge is the header width of 160 less its own width.
    QCOMPARE(pin->pos(), QPointF(160 - pin->pixmap().width(), 0));
    QCOMPARE(pin->toolTip(), QString("Click to add a new association to a component."));

    auto* header = child<QGraphicsRectItem>(note);
    QCOMPARE(header->rect(), QRectF(0, 0, 160, 20));
    QCOMPARE(header->brush().color(), QColor("lemonChiffon").darker(103));
    QVERIFY(note.flags() & QGraphicsItem::ItemIsMovable);
    // If the note handled its children's events, clicks and key presses would go to the note and
    // the text child could not be edited.
    QVERIFY(!note.handlesChildEvents());
}

// The last column is what the note writes after reading, which may differ from what it read:
// absent parts are filled in and the order is fixed.
void tst_StickyNote::readsStoredNote_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ends");
    QTest::addColumn<QString>("written");

    const QString full = "<corvena:note><corvena:position x=\"120\" y=\"80\"/><corvena:content>Check the clock"
        "</corvena:content><corvena:associations><corvena:position x=\"300\" y=\"140\"/>"
        "<corvena:position x=\"40\" y=\"260\"/></corvena:associations>"
        "<corvena:timestamp>1/2/26 9:30 AM</corvena:timestamp></corvena:note>";
    // Here the written form equals the stored one, so a complete note survives a load and save
    // unchanged.
    QTest::newRow("full") << full << QPointF(120, 80) << "Check the clock" << 2 << full;
    // Without a stored position the note stays at y 0. It is not pushed down to 31, as setPos()
    // does with a point above the headers.
    QTest::newRow("empty content, no position") << "<corvena:note><corvena:content/><corvena:timestamp>t</corvena:timestamp>"
        "</corvena:note>" << QPointF(0, 0) << "" << 0
        << "<corvena:note><corvena:position x=\"0\" y=\"0\"/><corvena:content></corvena:content>"
           "<corvena:associations/><corvena:timestamp>t</corvena:timestamp></corvena:note>";
    // A coordinate that is not a number reads as 0 on its own: x becomes 0 while y keeps its 90.
    QTest::newRow("non-numeric coordinates") << "<corvena:note><corvena:position x=\"left\" y=\"90\"/>"
        "<corvena:timestamp>t</corvena:timestamp></corvena:note>" << QPointF(0, 90) << "" << 0
        << "<corvena:note><corvena:position x=\"0\" y=\"90\"/><corvena:content></corvena:content>"
           "<corvena:associations/><corvena:timestamp>t</corvena:timestamp></corvena:note>";
    // An element the note does not know is written back after the timestamp, although it came
    // before it in the input.
    QTest::newRow("unknown element kept") << "<corvena:note><corvena:colour>blue</corvena:colour>"
        "<corvena:timestamp>t</corvena:timestamp></corvena:note>" << QPointF(0, 0) << "" << 0
        << "<corvena:note><corvena:position x=\"0\" y=\"0\"/><corvena:content></corvena:content>"
           "<corvena:associations/><corvena:timestamp>t</corvena:timestamp>"
           "<corvena:colour>blue</corvena:colour></corvena:note>";
}

void tst_StickyNote::readsStoredNote()
{
    QFETCH(QString, stored);
    QFETCH(QPointF, position);
    QFETCH(QString, text);
    QFETCH(int, ends);
    QFETCH(QString, written);

    TestDiagram diagram;
    auto* note = new StickyNote();
    // The scene takes ownership of the note, so the test does not delete it.
    diagram.addItem(note);
    note->readFromNode(element(stored));

    QCOMPARE(note->pos(), position);
    QCOMPARE(note->getText(), text);
    // The text is held by the note and shown by its text child; both have to agree after a load.
    QCOMPARE(child<ColorFillTextItem>(*note)->toPlainText(), text);
    QCOMPARE(note->getAssociationPositions().size(), ends);
    QCOMPARE(xmlOf(*note), written);
}

void tst_StickyNote::snapsBelowHeaders_data()
{
    QTest::addColumn<QPointF>("dropped");
    QTest::addColumn<QPointF>("position");
    // The lowest y is 31, which is no multiple of 10, so the limit wins over the grid: y 12
    // becomes 31 while x 40 stays.
    QTest::newRow("above the headers") << QPointF(40, 12) << QPointF(40, 31);
    // Each coordinate goes to the nearest multiple of 10: 44 down to 40, 47 up to 50.
    QTest::newRow("to the grid") << QPointF(44, 47) << QPointF(40, 50);
    // 65 tells the rounding rules apart: it must become 70, whereas rounding halves to even would
    // give 60.
    QTest::newRow("halves round away") << QPointF(15, 65) << QPointF(20, 70);
}

void tst_StickyNote::snapsBelowHeaders()
{
    QFETCH(QPointF, dropped);
    QFETCH(QPointF, position);
    StickyNote note;
    note.setPos(dropped);
    QCOMPARE(note.pos(), position);
    // The stored position follows setPos() directly, with no command involved, and holds the
    // snapped point rather than the dropped one.
    QVERIFY(xmlOf(note).contains(QString("<corvena:position x=\"%1\" y=\"%2\"/>")
        .arg(position.x()).arg(position.y())));
}

void tst_StickyNote::mouseOnNote()
{
    TestDiagram diagram;
    diagram.setSceneRect(0, 0, 800, 600);
    QGraphicsView view(&diagram);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view is 20 larger than the scene rectangle each way, which leaves room for its frame, so
    // the whole scene shows without scrolling.
    view.resize(820, 620);
    auto* note = new StickyNote();
    diagram.addItem(note);
    // With the note at (100, 100), scene point (255, 105) is (155, 5) in the note: inside the 20
    // high header and just left of its right edge at 160. Point (110, 105) is (10, 5), at the
    // header's other end.
    note->setPos(100, 100);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QList<Associable*> begins;
    QList<QUndoCommand*> modified;
    connect(note, &StickyNote::beginAssociation, [&begins](Associable* originator) { begins.append(originator); });
    connect(note, &StickyNote::modified, [&modified](QUndoCommand* command) { modified.append(command); });
    SceneMouse mouse(view);

    // The pin at the header's right end.
    mouse.press(QPointF(255, 105));
    mouse.release(QPointF(255, 105));
    QCOMPARE(begins.count(), 1);
    QCOMPARE(begins.first(), static_cast<Associable*>(note));

    // Elsewhere on the header: nothing.
    mouse.press(QPointF(110, 105));
    mouse.release(QPointF(110, 105));
    QCOMPARE(begins.count(), 1);
    QCOMPARE(modified.count(), 0);

    // A drag: one move command.
    mouse.drag(QPointF(110, 105), QPointF(210, 205));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(begins.count(), 1);
    // No undo stack is connected here, so the test has to own the emitted command.
    QScopedPointer<QUndoCommand> move(modified.first());
    QVERIFY(dynamic_cast<StickyNoteMoveCommand*>(move.data()));
    // The drag has already moved the note when the command arrives: 100 each way from (100, 100),
    // with no redo() called yet. That is why undo() is tried first.
    QCOMPARE(note->pos(), QPointF(200, 200));
    move->undo();
    QCOMPARE(note->pos(), QPointF(100, 100));
    move->redo();
    QCOMPARE(note->pos(), QPointF(200, 200));
}

void tst_StickyNote::editRecordsTextAndTime()
{
    TestDiagram diagram;
    auto* note = new StickyNote();
    diagram.addItem(note);
    // A word that no date format yields makes the new stamp recognisable, even if note and edit
    // fall in the same minute.
    note->setTimestamp("earlier");
    note->setText("old");
    QList<QUndoCommand*> modified;
    connect(note, &StickyNote::modified, [&modified](QUndoCommand* command) { modified.append(command); });

    auto* text = child<ColorFillTextItem>(*note);
    text->setPlainText("new text");
    // setPlainText() clears the document's modified flag. Setting it by hand makes the change look
    // typed; the flag must be set before the focus event.
    text->document()->setModified(true);
    QFocusEvent focusOut(QEvent::FocusOut);
    diagram.sendEvent(text, &focusOut);

    QCOMPARE(modified.count(), 1);
    // The edit is in place as soon as the signal has been sent, so the command only needs undoing
    // here.
    QCOMPARE(note->getText(), QString("new text"));
    QVERIFY(note->getTimestamp() != "earlier");
    QScopedPointer<QUndoCommand> edit(modified.first());
    edit->undo();
    QCOMPARE(note->getText(), QString("old"));
    QCOMPARE(text->toPlainText(), QString("old"));
    QCOMPARE(note->getTimestamp(), QString("earlier"));
    // Undo has to restore the visible stamp as well as the stored one.
    QCOMPARE(child<QGraphicsSimpleTextItem>(*note)->text(), QString("earlier"));

    // Losing focus without a change records nothing.
    diagram.sendEvent(text, &focusOut);
    QCOMPARE(modified.count(), 1);
}

void tst_StickyNote::addAndRemoveCommands()
{
    TestDiagram diagram;
    auto* note = new StickyNote();
    note->setPos(200, 300);
    // QPointer turns null when the note is destroyed, which makes the ownership check at the end
    // possible.
    QPointer<StickyNote> watch(note);
    auto* add = new StickyNoteAddCommand(note, &diagram);
    QList<QSharedPointer<VendorExtension>> added;
    QList<QSharedPointer<VendorExtension>> removed;
    connect(add, &StickyNoteAddCommand::addVendorExtension,
        [&added](QSharedPointer<VendorExtension> extension) { added.append(extension); });
    connect(add, &StickyNoteAddCommand::removeVendorExtension,
        [&removed](QSharedPointer<VendorExtension> extension) { removed.append(extension); });

    add->redo();
    QCOMPARE(note->scene(), &diagram);
    QCOMPARE(note->pos(), QPointF(200, 300));
    QCOMPARE(added.count(), 1);
    // Shared pointers compare by address, so this demands the note's own extension object and not
    // an equal copy.
    QCOMPARE(added.first(), note->getVendorExtension());
    add->undo();
    QCOMPARE(note->scene(), nullptr);
    QCOMPARE(removed.count(), 1);
    // After undo the note is in no scene and belongs to the command, so deleting the command must
    // delete the note too.
    delete add;
    QVERIFY(watch.isNull());
}

void tst_StickyNote::removeWithLinesAndUndo()
{
    TestDiagram diagram;
    auto* note = new StickyNote();
    diagram.addItem(note);
    TestBox* cpu = TestBox::create("cpu");
    TestBox* timer = TestBox::create("timer");
    diagram.addItem(cpu);
    diagram.addItem(timer);
    cpu->setPos(400, 100);
    timer->setPos(400, 400);
    auto* toCpu = new Association(note, cpu, newEnd());
    auto* toTimer = new Association(note, timer, newEnd());
    // The commands are declared after the diagram, so they are destroyed before it.
    AssociationAddCommand addCpu(toCpu, &diagram);
    QScopedPointer<AssociationAddCommand> addTimer(new AssociationAddCommand(toTimer, &diagram));
    addCpu.redo();
    addTimer->redo();
    // Adding the same line again stores its end once.
    note->addAssociation(toCpu);
    QCOMPARE(note->getAssociationPositions().size(), 2);
    QCOMPARE(cpu->getAssociations(), QList<Association*> {toCpu});
    // Below the default of 0, so lines are drawn behind notes and boxes.
    QCOMPARE(toCpu->zValue(), -1.0);

    // The inner block ends the remove command's life after its undo. By then the scene has the
    // note again, so the command must not take the note with it.
    QPointer<StickyNote> watch(note);
    {
        StickyNoteRemoveCommand remove(note, &diagram);
        // One child command for each line attached to the note.
        QCOMPARE(remove.childCount(), 2);
        int removed = 0;
        connect(&remove, &StickyNoteRemoveCommand::removeVendorExtension, [&removed] { ++removed; });
        remove.redo();
        // Two lines go as well, but the command reports a single extension: the line ends are
        // stored inside the note's own.
        QCOMPARE(removed, 1);
        QCOMPARE(note->scene(), nullptr);
        QCOMPARE(toCpu->scene(), nullptr);
        QCOMPARE(toTimer->scene(), nullptr);
        QVERIFY(note->getAssociationPositions().isEmpty());
        QVERIFY(cpu->getAssociations().isEmpty());

        remove.undo();
        QCOMPARE(note->scene(), &diagram);
        QCOMPARE(toCpu->scene(), &diagram);
        QCOMPARE(toTimer->scene(), &diagram);
        QCOMPARE(note->getAssociationPositions().size(), 2);
        // Looks for the same position objects, not equal points, so line and note still share the
        // end after undo. The order in the list is left open.
        QVERIFY(note->getAssociationPositions().contains(toCpu->getEndPosition()));
        QVERIFY(note->getAssociationPositions().contains(toTimer->getEndPosition()));
        QCOMPARE(timer->getAssociations(), QList<Association*> {toTimer});
    }
    QVERIFY(!watch.isNull());

    // Stored ends are whole scene points at the boxes' centres.
    toCpu->updateLine();
    // The end began at (0, 0) in newEnd(), so a match means that the line wrote the box's point
    // into the shared position.
    QCOMPARE(toCpu->getEndPosition()->position(), cpu->connectionPoint(QPointF()));
}

void tst_StickyNote::changeEndpointCommand()
{
    TestDiagram diagram;
    auto* note = new StickyNote();
    diagram.addItem(note);
    TestBox* oldBox = TestBox::create("old");
    TestBox* newBox = TestBox::create("new", QPointF(0, 300));
    diagram.addItem(oldBox);
    diagram.addItem(newBox);
    newBox->setPos(0, 300);
    auto* line = new Association(note, oldBox, newEnd());
    AssociationAddCommand add(line, &diagram);
    add.redo();

    AssociationChangeEndpointCommand change(line, oldBox, newBox);
    change.redo();
    QCOMPARE(line->getEndItem(), static_cast<Associable*>(newBox));
    // Each box keeps its own list of lines. The command must take the line out of one list and put
    // it into the other, or a box would go on referring to a line that ends elsewhere.
    QVERIFY(oldBox->getAssociations().isEmpty());
    QCOMPARE(newBox->getAssociations(), QList<Association*> {line});
    change.undo();
    QCOMPARE(line->getEndItem(), static_cast<Associable*>(oldBox));
    QVERIFY(newBox->getAssociations().isEmpty());
    // Redo and undo move the end; they neither add a second stored position nor drop the first.
    QCOMPARE(note->getAssociationPositions().size(), 1);
}

void tst_StickyNote::lineFollowsItemsWithoutRepaintLoop()
{
    TestDiagram diagram;
    diagram.setSceneRect(0, 0, 800, 600);
    QGraphicsView view(&diagram);
    view.resize(820, 620);
    auto* note = new StickyNote();
    diagram.addItem(note);
    note->setPos(40, 40);
    TestBox* cpu = TestBox::create("cpu");
    diagram.addItem(cpu);
    cpu->setPos(500, 300);
    auto* line = new CountingAssociation(note, cpu, newEnd());
    AssociationAddCommand add(line, &diagram);
    add.redo();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QTRY_VERIFY(line->paints > 0);
    // Showing the window can cause several paints, so the count is taken after a pause. If
    // painting changed the line every time, each paint would ask for the next and the count would
    // keep growing during the 300 ms that follow.
    QTest::qWait(100);
    const int settled = line->paints;
    QTest::qWait(300);
    QCOMPARE(line->paints, settled);

    // A moved item repaints the line, which then follows it.
    cpu->setPos(500, 400);
    // Polls rather than compares at once, because the line is brought up to date by the event loop
    // and not inside setPos().
    QTRY_COMPARE(line->line().p2(), cpu->connectionPoint(QPointF()));
    QTest::qWait(100);
    const int afterMove = line->paints;
    QTest::qWait(300);
    QCOMPARE(line->paints, afterMove);
}

QTEST_MAIN(tst_StickyNote)
#include "tst_StickyNote.moc"
