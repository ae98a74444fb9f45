#include "MainWindowFixture.h"

#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowFixture;

namespace
{
// The row of the tree below the parent that shows the text; invalid where there is none.
QModelIndex rowNamed(const QTreeView& tree, const QString& text, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < tree.model()->rowCount(parent); ++row)
    {
        const QModelIndex index = tree.model()->index(row, 0, parent);
        if (index.data().toString() == text)
        {
            return index;
        }
    }
    return QModelIndex();
}

// The row at the end of the path of texts, the vendor's first.
QModelIndex rowAt(const QTreeView& tree, const QStringList& path)
{
    QModelIndex index;
    for (const QString& text : path)
    {
        index = rowNamed(tree, text, index);
        if (!index.isValid())
        {
            break;
        }
    }
    return index;
}

void click(QTreeView& tree, const QModelIndex& index)
{
    tree.scrollTo(index);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualRect(index).center());
}
}

// The library dock in the window: what its commands leave of the tree the user has opened.
class tst_MainWindowLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refreshKeepsTheOpenBranchesAndTheCurrentItem();

private:
    QTemporaryDir pluginFolder_;
    QScopedPointer<TestLibrary> library_;
};

void tst_MainWindowLibrary::initTestCase()
{
    library_.reset(new TestLibrary);
    QVERIFY(library_->errors().isEmpty());
}

void tst_MainWindowLibrary::init()
{
    startFresh(pluginFolder_.path());
}

void tst_MainWindowLibrary::cleanup()
{
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

// The user opens acme's buses with apb, its SW library and its catalogs; the only catalog is
// deleted on disk before "Refresh Library", so its branch is gone from the new tree.
void tst_MainWindowLibrary::refreshKeepsTheOpenBranchesAndTheCurrentItem()
{
    MainWindow window;
    window.onLibrarySearch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LibraryTreeView& tree = *window.library()->treeWidget()->view();
    for (const QStringList& path : {QStringList{"acme"}, QStringList{"acme", "buses"},
             QStringList{"acme", "buses", "apb"}, QStringList{"acme", "sw"}, QStringList{"acme", "catalogs"}})
    {
        const QModelIndex row = rowAt(tree, path);
        QVERIFY2(row.isValid(), qPrintable(path.join('/')));
        click(tree, row);
        QVERIFY2(tree.isExpanded(row), qPrintable(path.join('/')));
    }
    click(tree, rowAt(tree, {"acme", "buses", "apb", "draft"}));
    QVERIFY(QFile::remove(window.library()->getPath(vlnvOf(VLNV::CATALOG, "acme:catalogs:all:1.0"))));

    actionNamed(window, "Refresh Library")->trigger();

    for (const QStringList& path : {QStringList{"acme"}, QStringList{"acme", "buses"},
             QStringList{"acme", "buses", "apb"}, QStringList{"acme", "sw"}})
    {
        QVERIFY2(tree.isExpanded(rowAt(tree, path)), qPrintable(path.join('/')));
    }
    // Only the branches the user opened.
    QVERIFY(!tree.isExpanded(rowAt(tree, {"acme", "buses", "axi"})));
    QVERIFY(!tree.isExpanded(rowAt(tree, {"acme", "sw", "stack"})));
    QVERIFY(!rowAt(tree, {"acme", "catalogs"}).isValid());
    QCOMPARE(tree.currentIndex(), rowAt(tree, {"acme", "buses", "apb", "draft"}));
    QVERIFY(tree.selectionModel()->isSelected(tree.currentIndex()));
}

QTEST_MAIN(tst_MainWindowLibrary)

#include "tst_MainWindowLibrary.moc"
