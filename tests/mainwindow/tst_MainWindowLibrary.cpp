#include "MainWindowFixture.h"

#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>
#include <library/VLNVDialer.h>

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
    void refreshOpensTheBranchesOnceTheDialerHasSetTheFilter();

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

// Each of the dialer's patterns filters every row the view has mapped, so the branches must open
// after the last of them: opened before, the whole open tree is filtered once for each pattern.
void tst_MainWindowLibrary::refreshOpensTheBranchesOnceTheDialerHasSetTheFilter()
{
    MainWindow window;
    window.onLibrarySearch();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LibraryTreeView& tree = *window.library()->treeWidget()->view();
    tree.expandAll();
    const QModelIndex bus = rowAt(tree, {"acme", "buses", "apb"});
    QVERIFY(tree.isExpanded(bus));

    auto* dialer = window.findChild<VLNVDialer*>();
    QVERIFY(dialer);
    QStringList steps;
    for (auto signal : {&VLNVDialer::vendorChanged, &VLNVDialer::libraryChanged, &VLNVDialer::nameChanged,
             &VLNVDialer::versionChanged})
    {
        connect(dialer, signal, &tree, [&steps]() { steps.append(QStringLiteral("pattern")); });
    }
    connect(&tree, &QTreeView::expanded, &tree, [&steps]() { steps.append(QStringLiteral("opened")); });

    actionNamed(window, "Refresh Library")->trigger();

    const QString pattern = QStringLiteral("pattern");
    QCOMPARE(steps.mid(0, 4), QStringList({pattern, pattern, pattern, pattern}));
    QVERIFY(steps.size() > 4);
    QVERIFY(!steps.mid(4).contains(pattern));
    QVERIFY(tree.isExpanded(rowAt(tree, {"acme", "buses", "apb"})));
}

QTEST_MAIN(tst_MainWindowLibrary)

#include "tst_MainWindowLibrary.moc"
