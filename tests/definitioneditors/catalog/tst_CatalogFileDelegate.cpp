/*
 * Checks which editor the delegate creates for a cell, what that editor offers and how tall a row
 * is. The library, catalog and model are built once in initTestCase() and shared, so the tests
 * only read them. The delegate is given indexes of a proxy model instead of the catalog model's
 * own, and has to find the entry's kind and neighbouring cells through them.
 */
#include "CatalogFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <common/AssistedLineEdit.h>
#include <common/LineContentAssistWidget.h>
#include <definitioneditors/catalog/CatalogFileDelegate.h>
#include <library/LibraryHandler.h>

#include <QSortFilterProxyModel>
#include <QtTest>

using namespace CatalogFixture;

// The cell editors of the catalog's tree: the VLNV columns complete from the library's
// documents of the entry's kind, narrowed by the cells to their left.
class tst_CatalogFileDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void completions_data();
    void completions();
    void pathAndSize();

private:
    // Members are destroyed in reverse order: the proxy goes before the model it reads, and the
    // model before the library whose handler it was given.
    QScopedPointer<TestLibrary> library_;
    QSharedPointer<Catalog> catalog_;
    QScopedPointer<CatalogFileModel> model_;
    QSortFilterProxyModel filter_;
};

void tst_CatalogFileDelegate::initTestCase()
{
    library_.reset(new TestLibrary);
    catalog_ = library_->handler()->getModel(CATALOG).dynamicCast<Catalog>();
    catalog_->getComponents()->append(entry(TIMER, ""));
    // Row 1 of the components: a vendor that no library document has.
    catalog_->getComponents()->append(entry(vlnv(VLNV::COMPONENT, "nobody:ip:timer:1.0"), ""));
    catalog_->getBusDefinitions()->append(entry(TestLibrary::busDefinition("apb"), ""));
    model_.reset(new CatalogFileModel(library_->handler()));
    // The entries are appended before the refresh, which is when the model takes over the
    // catalog's lists.
    model_->refresh(catalog_);
    model_->setLocked(false);
    filter_.setSourceModel(model_.data());
}

void tst_CatalogFileDelegate::completions_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("offered");

    // Nothing stands left of the vendor, so all vendors of components are offered, not just the
    // row's own.
    QTest::newRow("vendors of components") << int(CatalogFileModel::COMPONENTS) << 0 << 0
                                           << QStringList{"ace", "acme"};
    QTest::newRow("libraries of the row's vendor") << int(CatalogFileModel::COMPONENTS) << 0 << 1
                                                   << QStringList{"ip", "sw", "sys"};
    // Narrowed by three cells: acme, ip and timer.
    QTest::newRow("versions of the row's component") << int(CatalogFileModel::COMPONENTS) << 0 << 3
                                                     << QStringList{"1.0"};
    QTest::newRow("a vendor the library lacks offers nothing") << int(CatalogFileModel::COMPONENTS) << 1 << 1
                                                               << QStringList();
    QTest::newRow("names of bus definitions") << int(CatalogFileModel::BUS_DEFINITIONS) << 0 << 2
                                              << QStringList{"apb", "axi", "gpio"};
}

void tst_CatalogFileDelegate::completions()
{
    QFETCH(int, category);
    QFETCH(int, row);
    QFETCH(int, column);
    CatalogFileDelegate delegate(library_->handler());
    QWidget window;
    const QModelIndex index = filter_.index(row, column, filter_.index(category, 0));

    QScopedPointer<QWidget> editor(delegate.createEditor(&window, QStyleOptionViewItem(), index));
    auto* line = qobject_cast<AssistedLineEdit*>(editor.data());
    QVERIFY(line);
    // No key is pressed here, so the list is filled by a direct call before its items are read.
    line->assistWidget()->updateAssist(nullptr);
    QStringList offered;
    for (int i = 0; i < line->assistWidget()->count(); ++i)
    {
        offered << line->assistWidget()->item(i)->text();
    }
    QTEST(offered, "offered");
}

void tst_CatalogFileDelegate::pathAndSize()
{
    CatalogFileDelegate delegate(library_->handler());
    QWidget window;
    const QModelIndex path = filter_.index(0, CatalogFileModel::PATH, filter_.index(CatalogFileModel::COMPONENTS, 0));
    QScopedPointer<QWidget> editor(delegate.createEditor(&window, QStyleOptionViewItem(), path));
    QVERIFY(editor);
    // A path has no completion from the library, so its editor must be of another kind.
    QVERIFY(!qobject_cast<AssistedLineEdit*>(editor.data()));

    QStyleOptionViewItem option;
    option.text = QStringLiteral("timer");
    // The plain Qt delegate gives the reference size for the same option and index, so the test
    // doesn't depend on font or style: same width, four pixels more height.
    const QSize base = QStyledItemDelegate().sizeHint(option, path);
    QCOMPARE(delegate.sizeHint(option, path), QSize(base.width(), base.height() + 4));
}

QTEST_MAIN(tst_CatalogFileDelegate)
#include "tst_CatalogFileDelegate.moc"
