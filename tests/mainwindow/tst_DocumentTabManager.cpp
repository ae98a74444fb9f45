#include "MainWindowFixture.h"

#include <CarriageReturnLibrary.h>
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

Q_DECLARE_METATYPE(QList<VLNV>)

namespace
{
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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clicks the item on the view's viewport where it is drawn: a connection on its line, anything
// else on its middle.
void clickOn(QGraphicsView* view, QGraphicsItem* item)
{
    const auto* path = dynamic_cast<QGraphicsPathItem*>(item);
    const QPointF onScene = path ? path->mapToScene(path->path().pointAtPercent(0.5))
                                 : item->sceneBoundingRect().center();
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

private:
    void open(MainWindow& window, const VLNV& vlnv);
    void edit(MainWindow& window, TabDocument* tab, Edit edit);
    void showEveryItem(MainWindow& window, DesignWidget* design);

    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
};

void tst_DocumentTabManager::init()
{
    startFresh(pluginFolder_.path());
    library_.reset(new TestLibrary);
    QVERIFY(CarriageReturnLibrary::write(library_->path()));
    library_->handler()->rescanLibrary();
    dialogs().reset();
}

void tst_DocumentTabManager::cleanup()
{
    library_.reset();
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_DocumentTabManager::editorsKeepTheTextsTheyShow_data()
{
    using namespace CarriageReturnLibrary;
    QTest::addColumn<VLNV>("opened");
    QTest::addColumn<int>("edit");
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
    if (!CarriageReturnLibrary::otherReaderFound())
    {
        QSKIP("Needs xmllint as the other reader.");
    }
    MainWindow window;
    window.onLibrarySearch();
    window.resize(1400, 1000);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    open(window, opened);
    TabDocument* tab = currentTab(window);
    QVERIFY(tab);
    QVERIFY(!tab->isProtected());
    QTest::qWait(50);
    QVERIFY2(!tab->isModified(), "opened");
    window.drawingBoard()->refreshCurrentDocument();
    QTest::qWait(50);
    QVERIFY2(!tab->isModified(), "refreshed");

    if (auto* functions = tab->findChild<ApiFunctionEditor*>())
    {
        auto* list = functions->findChild<EditableListView*>();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualRect(list->model()->index(0, 0)).center());
    }
    FocusWalk::throughEveryTab(tab);
    if (auto* design = qobject_cast<DesignWidget*>(tab))
    {
        showEveryItem(window, design);
    }
    QVERIFY2(!tab->isModified(), "shown");

    this->edit(window, tab, Edit(edit));
    QVERIFY(tab->isModified());
    QVERIFY(tab->save());
    QVERIFY(!tab->isModified());
    for (const VLNV& vlnv : written)
    {
        const QByteArray saved = readFile(library_->handler()->getPath(vlnv));
        const QStringList before = CarriageReturnLibrary::otherReaderTexts(CarriageReturnLibrary::original(vlnv));
        QVERIFY(!before.isEmpty());
        QCOMPARE(CarriageReturnLibrary::otherReaderTexts(saved), before);
    }
    window.drawingBoard()->closeAll();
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
        window.openDesign(CarriageReturnLibrary::board(), QStringLiteral("structure"));
        break;
    }
}

void tst_DocumentTabManager::edit(MainWindow& window, TabDocument* tab, Edit edit)
{
    QLineEdit* field = nullptr;
    switch (edit)
    {
    case AuthorTyped:
        for (QGroupBox* box : tab->findChild<GeneralEditor*>()->findChildren<QGroupBox*>())
        {
            field = box->title() == "Copyright information" ? box->findChild<QLineEdit*>() : field;
        }
        break;
    case MaxSlavesTyped:
        field = tab->findChildren<QLineEdit*>().value(1);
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
        QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier,
            files->visualRect(files->model()->index(0, 0)).center());
        QTest::keyClick(files, Qt::Key_Return, Qt::ShiftModifier);
        return;
    }
    case InstanceDisplayNameTyped:
        for (QGraphicsItem* item : qobject_cast<DesignWidget*>(tab)->getDiagram()->items())
        {
            if (dynamic_cast<ComponentItem*>(item) && !field)
            {
                clickOn(tab->findChild<QGraphicsView*>(), item);
                field = window.dock(InstanceWindow)->findChildren<QLineEdit*>().value(1);
            }
        }
        break;
    }
    QVERIFY(field && field->isVisible() && field->isEnabled());
    field->setFocus(Qt::MouseFocusReason);
    QTest::keySequence(field, QKeySequence::SelectAll);
    QTest::keyClicks(field, "2");
    QTest::keyClick(field, Qt::Key_Tab);
}

// Clicks every instance, interface and connection of the design, and passes through the fields
// of the docks that show them.
void tst_DocumentTabManager::showEveryItem(MainWindow& window, DesignWidget* design)
{
    QGraphicsView* view = design->findChild<QGraphicsView*>();
    QVERIFY(view);
    const QList<QGraphicsItem*> items = design->getDiagram()->items();
    int shown = 0;
    for (QGraphicsItem* item : items)
    {
        if (!(item->flags() & QGraphicsItem::ItemIsSelectable) || !item->isVisible())
        {
            continue;
        }
        clickOn(view, item);
        ++shown;
        for (DockWindowFlag flag : {InstanceWindow, ConnectionWindow, InterfaceWindow, AdHocEditorWindow})
        {
            QDockWidget* dock = window.dock(flag);
            if (dock && dock->isVisible())
            {
                FocusWalk::throughEveryTab(dock->widget());
            }
        }
        if (design->isModified())
        {
            QFAIL(qPrintable(QStringLiteral("marked changed by showing an item at %1, %2")
                                 .arg(item->scenePos().x()).arg(item->scenePos().y())));
        }
    }
    QVERIFY(shown >= 5);
}

QTEST_MAIN(tst_DocumentTabManager)
#include "tst_DocumentTabManager.moc"
