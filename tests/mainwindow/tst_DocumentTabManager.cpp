/*
 * Opens documents in a shown main window and checks that looking at them changes nothing and that
 * saving keeps their texts. A new library is written for each row, and openShown brings the
 * document up in an active window. The first test walks the fields, makes one unrelated edit,
 * saves, and compares the texts with the originals through a second XML reader. The second test
 * saves first to get a baseline, opens and leaves cell editors, then saves again and compares the
 * two results. For designs, both also use showEveryItem to fill the docks by selecting items.
 */
#include "MainWindowFixture.h"

#include <CarriageReturnLibrary.h>
#include <CellWalk.h>
#include <FocusWalk.h>

#include <common/ListManager.h>
#include <common/TabDocument.h>
#include <common/EditableListView.h>
#include <common/ListManagerModel.h>
#include <componenteditor/general/GeneralEditor.h>
#include <definitioneditors/ApiFunctionEditor.h>
#include <definitioneditors/catalog/CatalogFileView.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <library/LibraryHandler.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowFixture;

// QtTest passes column values through QVariant, so these types have to be declared as metatypes
// before the data functions use them.
Q_DECLARE_METATYPE(QList<VLNV>)
Q_DECLARE_METATYPE(CellWalk::Opening)
Q_DECLARE_METATYPE(CellWalk::Leaving)

namespace
{
// The one change made to a document before it is saved: enough to mark the tab modified, but made
// away from the texts that are compared. The data table carries it as an int, and the test casts
// it back.
enum Edit
{
    AuthorTyped,
    MaxSlavesTyped,
    ReturnTypeTyped,
    TransferTypeAdded,
    CatalogRowAdded,
    InstanceDisplayNameTyped
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so callers must not take two empty results for
    // a match.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a click reaches the item: for a connection, the first point along its line where no
// other item lies on top of it; for anything else its middle.
QPointF clickPoint(QGraphicsItem* item)
{
    const auto* path = dynamic_cast<QGraphicsPathItem*>(item);
    if (!path)
    {
        return item->sceneBoundingRect().center();
    }
    // Tries twenty points, 5 percent apart, starting at the middle and wrapping round: 50 to 95
    // are used as they stand, and 100 to 145 become 0 to 45. A percent of 120, for example, gives
    // the point at 0.2 of the line.
    for (int percent = 50; percent < 150; percent += 5)
    {
        const QPointF onScene = path->mapToScene(path->path().pointAtPercent((percent % 100) / 100.0));
        // The items come topmost first, so the first one is what a click would hit. value(0) gives
        // null when nothing lies at the point.
        if (item->scene()->items(onScene, Qt::IntersectsItemShape, Qt::DescendingOrder).value(0) == item)
        {
            return onScene;
        }
    }
    // Reached when another item covers the line at every point tried.
    return path->mapToScene(path->path().pointAtPercent(0.5));
}

// Clicks the item on the view's viewport where it is drawn.
void clickOn(QGraphicsView* view, QGraphicsItem* item)
{
    const QPointF onScene = clickPoint(item);
    // Scrolls before the position is mapped, because mapFromScene depends on the scroll position
    // and a point outside the viewport cannot be clicked.
    view->ensureVisible(QRectF(onScene, QSizeF(1, 1)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(onScene));
}
}

// Which editor opens which document, and what its tab does with the texts of the document.
class tst_DocumentTabManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Every kind of document whose texts hold carriage returns as references and as line ends:
    // opened in its tab, refreshed, its fields passed through with the Tab key and, in a design,
    // each item selected so that the docks show its texts: nothing is marked changed. Another
    // field edited and the tab saved, each text reads in each document the tab wrote as it read
    // before.
    void editorsKeepTheTextsTheyShow_data();
    void editorsKeepTheTextsTheyShow();
    // The same documents, saved once through their tab: the editor of every editable cell of the
    // tab's tables and, in a design, of the docks' tables for each item shown in them, opened as
    // the user does and left without typing, marks nothing changed, and a second save writes
    // every document as the first one did.
    void cellEditorsLeftAsShownChangeNothing_data();
    void cellEditorsLeftAsShownChangeNothing();

private:
    void openShown(MainWindow& window, const VLNV& vlnv);
    void open(MainWindow& window, const VLNV& vlnv);
    void edit(MainWindow& window, TabDocument* tab, Edit edit);
    void showEveryItem(MainWindow& window, DesignWidget* design,
        const std::function<void(QWidget* dock)>& walk);

    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
};

void tst_DocumentTabManager::init()
{
    startFresh(pluginFolder_.path());
    // A new library for each row keeps the documents saved by one row from reaching the next.
    library_.reset(new TestLibrary);
    QVERIFY(CarriageReturnLibrary::write(library_->path()));
    // The documents were written straight to the folder, so the handler has to scan it before it
    // can find them.
    library_->handler()->rescanLibrary();
    dialogs().reset();
}

void tst_DocumentTabManager::cleanup()
{
    // Released before the check, because a failing QCOMPARE returns from the function at once.
    library_.reset();
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_DocumentTabManager::editorsKeepTheTextsTheyShow_data()
{
    using namespace CarriageReturnLibrary;
    QTest::addColumn<VLNV>("opened");
    QTest::addColumn<int>("edit");
    // Lists the documents compared after the save, which can be more than the one opened: the
    // abstraction definition's tab covers its bus definition, and the design's tab covers its
    // component and configuration.
    QTest::addColumn<QList<VLNV>>("written");

    QTest::newRow("a HW component") << board() << int(AuthorTyped) << QList<VLNV>{board()};
    QTest::newRow("a SW component") << driver() << int(AuthorTyped) << QList<VLNV>{driver()};
    QTest::newRow("a bus definition") << bus() << int(MaxSlavesTyped) << QList<VLNV>{bus()};
    QTest::newRow("an abstraction definition with its bus definition") << abstraction() << int(MaxSlavesTyped)
        << QList<VLNV>{bus(), abstraction()};
    QTest::newRow("a catalog") << catalog() << int(CatalogRowAdded) << QList<VLNV>{catalog()};
    QTest::newRow("an API definition") << apiDefinition() << int(ReturnTypeTyped) << QList<VLNV>{apiDefinition()};
    QTest::newRow("a COM definition") << comDefinition() << int(TransferTypeAdded) << QList<VLNV>{comDefinition()};
    QTest::newRow("a HW design with its configuration") << design() << int(InstanceDisplayNameTyped)
        << QList<VLNV>{board(), design(), designConfiguration()};
}

void tst_DocumentTabManager::editorsKeepTheTextsTheyShow()
{
    QFETCH(VLNV, opened);
    QFETCH(int, edit);
    QFETCH(QList<VLNV>, written);
    // The text comparisons at the end depend on this reader, so the whole row is skipped without
    // it. The cell editor test leaves out just one comparison instead.
    if (!CarriageReturnLibrary::otherReaderFound())
    {
        QSKIP("Needs xmllint as the other reader.");
    }
    MainWindow window;
    openShown(window, opened);
    TabDocument* tab = currentTab(window);
    QVERIFY(tab);
    window.drawingBoard()->refreshCurrentDocument();
    // Lets queued events and short timers run, so that a change marked late is still noticed.
    QTest::qWait(50);
    QVERIFY2(!tab->isModified(), "refreshed");

    // The first function is selected before the walk, so that the fields describing a function
    // have one to show. The later edit of the return type uses the same selection.
    if (auto* functions = tab->findChild<ApiFunctionEditor*>())
    {
        auto* list = functions->findChild<EditableListView*>();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualRect(list->model()->index(0, 0)).center());
    }
    FocusWalk::throughEveryTab(tab);
    if (auto* design = qobject_cast<DesignWidget*>(tab))
    {
        showEveryItem(window, design, [](QWidget* dock) { FocusWalk::throughEveryTab(dock); });
    }
    QVERIFY2(!tab->isModified(), "shown");

    // Needs "this", because the local variable of the same name hides the method.
    this->edit(window, tab, Edit(edit));
    QVERIFY(tab->isModified());
    QVERIFY(tab->save());
    QVERIFY(!tab->isModified());
    for (const VLNV& vlnv : written)
    {
        const QByteArray saved = readFile(library_->handler()->getPath(vlnv));
        // Texts are compared and not bytes, because the edit alone makes the saved file differ
        // from the original.
        const QStringList before = CarriageReturnLibrary::otherReaderTexts(CarriageReturnLibrary::original(vlnv));
        // Two empty lists would compare equal, so a reader that found nothing must not count as a
        // match.
        QVERIFY(!before.isEmpty());
        QCOMPARE(CarriageReturnLibrary::otherReaderTexts(saved), before);
    }
    window.drawingBoard()->closeAll();
}

void tst_DocumentTabManager::cellEditorsLeftAsShownChangeNothing_data()
{
    using namespace CarriageReturnLibrary;
    QTest::addColumn<VLNV>("opened");
    QTest::addColumn<QList<VLNV>>("written");
    QTest::addColumn<CellWalk::Opening>("opening");
    QTest::addColumn<CellWalk::Leaving>("leaving");
    // Six documents, each opened in two ways and left in two ways, give 24 rows.
    const QVector<QPair<QString, QList<VLNV>>> documents{{"a bus definition", {bus()}},
        {"an abstraction definition", {bus(), abstraction()}}, {"a catalog", {catalog()}},
        {"an API definition", {apiDefinition()}}, {"a COM definition", {comDefinition()}},
        {"a HW design", {board(), design(), designConfiguration()}}};
    for (const auto& document : documents)
    {
        // The last document listed is the one to open, as with the abstraction definition after
        // its bus definition. The design is the exception, because its configuration comes last.
        const VLNV opened = document.first == "a HW design" ? design() : document.second.last();
        QTest::addRow("%s, double click, Tab", qPrintable(document.first)) << opened << document.second
            << CellWalk::Opening::DoubleClick << CellWalk::Leaving::Tab;
        QTest::addRow("%s, double click, a click elsewhere", qPrintable(document.first)) << opened
            << document.second << CellWalk::Opening::DoubleClick << CellWalk::Leaving::ClickElsewhere;
        QTest::addRow("%s, F2, Tab", qPrintable(document.first)) << opened << document.second
            << CellWalk::Opening::EditKey << CellWalk::Leaving::Tab;
        QTest::addRow("%s, F2, a click elsewhere", qPrintable(document.first)) << opened << document.second
            << CellWalk::Opening::EditKey << CellWalk::Leaving::ClickElsewhere;
    }
}

void tst_DocumentTabManager::cellEditorsLeftAsShownChangeNothing()
{
    QFETCH(VLNV, opened);
    QFETCH(QList<VLNV>, written);
    QFETCH(CellWalk::Opening, opening);
    QFETCH(CellWalk::Leaving, leaving);
    MainWindow window;
    openShown(window, opened);
    TabDocument* tab = currentTab(window);
    QVERIFY(tab);
    // Sets the baseline in the form the tab itself writes, so that the second save can be compared
    // with it character by character.
    QVERIFY(tab->save());
    QList<QByteArray> saved;
    for (const VLNV& vlnv : written)
    {
        saved.append(readFile(library_->handler()->getPath(vlnv)));
        QVERIFY(!saved.last().isEmpty());
    }

    // Gives the walk a way to read the tab's changed mark and to clear it, so that one run can
    // report several cells.
    const CellWalk::Document document{[tab] { return tab->isModified(); }, [tab] { tab->setModified(false); }};
    QStringList changed;
    int editors = CellWalk::throughEveryTab(tab, document, changed, opening, leaving);
    if (auto* design = qobject_cast<DesignWidget*>(tab))
    {
        // The configuration dock is not among those that showEveryItem visits, so it is walked
        // separately, once.
        editors += CellWalk::throughPage(window.dock(ConfigurationWindow)->widget(), document, changed,
            opening, leaving);
        showEveryItem(window, design, [&](QWidget* dock) {
            editors += CellWalk::throughEveryTab(dock, document, changed, opening, leaving);
        });
    }
    // All the cells are listed before the check below, which ends the test when it fails.
    for (const QString& cell : changed)
    {
        qInfo().noquote() << "changed by" << cell;
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QString("%1 of %2 cells changed").arg(changed.size()).arg(editors)));
    // A walk that opened no editor would find no changes either, and would prove nothing.
    QVERIFY(editors > 0);

    QVERIFY(tab->save());
    for (int i = 0; i < written.size(); ++i)
    {
        const QByteArray again = readFile(library_->handler()->getPath(written.at(i)));
        QCOMPARE(QString::fromUtf8(again), QString::fromUtf8(saved.at(i)));
        // Equal saves do not show that the first one was right, since a text damaged there would
        // be the same in both. This comparison goes back to the original documents.
        if (CarriageReturnLibrary::otherReaderFound())
        {
            QCOMPARE(CarriageReturnLibrary::otherReaderTexts(again),
                CarriageReturnLibrary::otherReaderTexts(CarriageReturnLibrary::original(written.at(i))));
        }
    }
    window.drawingBoard()->closeAll();
}

// Opens the document in its tab of a shown window: it opens unlocked and unchanged.
void tst_DocumentTabManager::openShown(MainWindow& window, const VLNV& vlnv)
{
    window.onLibrarySearch();
    window.resize(1400, 1000);
    window.show();
    // Keyboard focus moves only within an active window, and the later walks depend on it.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    open(window, vlnv);
    TabDocument* tab = currentTab(window);
    // A failing check leaves only this helper, not the test that called it, so the callers look at
    // the tab again.
    QVERIFY(tab);
    QVERIFY(!tab->isProtected());
    QTest::qWait(50);
    QVERIFY2(!tab->isModified(), "opened");
}

void tst_DocumentTabManager::open(MainWindow& window, const VLNV& vlnv)
{
    switch (vlnv.getType())
    {
    case VLNV::COMPONENT:
        window.openComponent(vlnv);
        break;
    case VLNV::BUSDEFINITION:
        window.openBus(vlnv);
        break;
    case VLNV::ABSTRACTIONDEFINITION:
        // An abstraction definition is opened together with its bus definition.
        window.openBus(CarriageReturnLibrary::bus(), vlnv);
        break;
    case VLNV::CATALOG:
        window.openCatalog(vlnv);
        break;
    case VLNV::APIDEFINITION:
        window.openApiDefinition(vlnv);
        break;
    case VLNV::COMDEFINITION:
        window.openComDefinition(vlnv);
        break;
    default:
        // A design is opened through its component and the name of a view, so here the given VLNV
        // serves only to choose the branch. Any type not listed above ends up here as well.
        window.openDesign(CarriageReturnLibrary::board(), QStringLiteral("structure"));
        break;
    }
}

// Works in two ways. Cases that add a row act on the list or table and return, while the others
// only choose a line edit, into which the end of the method types.
void tst_DocumentTabManager::edit(MainWindow& window, TabDocument* tab, Edit edit)
{
    QLineEdit* field = nullptr;
    switch (edit)
    {
    case AuthorTyped:
        for (QGroupBox* box : tab->findChild<GeneralEditor*>()->findChildren<QGroupBox*>())
        {
            // Keeps the field already found when the title differs, so later boxes do not
            // overwrite it.
            field = box->title() == "Copyright information" ? box->findChild<QLineEdit*>() : field;
        }
        break;
    case MaxSlavesTyped:
        field = tab->findChildren<QLineEdit*>().value(1);
        // The field is picked by position, so its placeholder confirms that it is the intended
        // one. A line edit added before it would shift the position.
        QCOMPARE(field->placeholderText(), QStringLiteral("unbound"));
        break;
    case ReturnTypeTyped:
        field = tab->findChild<ApiFunctionEditor*>()->findChild<QComboBox*>()->lineEdit();
        break;
    case TransferTypeAdded:
        // As the list's Add command does.
        tab->findChild<ListManager*>()->model()->addItem(QModelIndex());
        return;
    case CatalogRowAdded:
    {
        auto* files = tab->findChild<CatalogFileView*>();
        // The click makes the first cell current, so that the key press that follows acts on a
        // row.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier,
            files->visualRect(files->model()->index(0, 0)).center());
        QTest::keyClick(files, Qt::Key_Return, Qt::ShiftModifier);
        return;
    }
    case InstanceDisplayNameTyped:
        for (QGraphicsItem* item : qobject_cast<DesignWidget*>(tab)->getDiagram()->items())
        {
            // Once a field has been found, no further instance is clicked, so the dock still shows
            // the instance that the field belongs to.
            if (dynamic_cast<ComponentItem*>(item) && !field)
            {
                clickOn(tab->findChild<QGraphicsView*>(), item);
                field = window.dock(InstanceWindow)->findChildren<QLineEdit*>().value(1);
            }
        }
        break;
    }
    // The field is null when no case found one, and a hidden or disabled field would not take the
    // keys.
    QVERIFY(field && field->isVisible() && field->isEnabled());
    field->setFocus(Qt::MouseFocusReason);
    // With the whole text selected, the typed "2" replaces it, and Tab then leaves the field so
    // that the edit is completed. The digit suits number fields as well as text fields.
    QTest::keySequence(field, QKeySequence::SelectAll);
    QTest::keyClicks(field, "2");
    QTest::keyClick(field, Qt::Key_Tab);
}

// Clicks every instance, interface and connection of the design, and walks each dock that shows
// them.
void tst_DocumentTabManager::showEveryItem(MainWindow& window, DesignWidget* design,
    const std::function<void(QWidget* dock)>& walk)
{
    QGraphicsView* view = design->findChild<QGraphicsView*>();
    QVERIFY(view);
    const QList<QGraphicsItem*> items = design->getDiagram()->items();
    int shown = 0;
    for (QGraphicsItem* item : items)
    {
        // Parts that cannot be selected, and items that are hidden, give the docks nothing to
        // show.
        if (!(item->flags() & QGraphicsItem::ItemIsSelectable) || !item->isVisible())
        {
            continue;
        }
        clickOn(view, item);
        ++shown;
        for (DockWindowFlag flag : {InstanceWindow, ConnectionWindow, InterfaceWindow, AdHocEditorWindow})
        {
            // Looked up after the click, because the selected item decides which docks are
            // visible.
            QDockWidget* dock = window.dock(flag);
            if (dock && dock->isVisible())
            {
                walk(dock->widget());
            }
        }
        // Checked after each item, so that the failure can give the position of the one that
        // caused the change.
        if (design->isModified())
        {
            QFAIL(qPrintable(QStringLiteral("marked changed by showing an item at %1, %2")
                                 .arg(item->scenePos().x()).arg(item->scenePos().y())));
        }
    }
    // Without a minimum, a design with nothing to click would pass unnoticed.
    QVERIFY(shown >= 5);
}

QTEST_MAIN(tst_DocumentTabManager)
#include "tst_DocumentTabManager.moc"
