/*
 * Exercises the file types page from stored settings to stored settings. init() seeds the same
 * three types before each test, and the expected rows, menus and texts rest on that seed. The
 * tests then drive the view, its menu, its keys, its delegate or the model directly, and compare
 * what is displayed or written. The view reads the model through a sorting proxy, so cells are
 * looked up by name and not by a fixed row number. Edits remain in the model until apply() writes
 * them to the settings.
 */
#include <settings/FileTypeSettingsPage.h>
#include <settings/FileTypesDelegate.h>
#include <settings/FileTypesModel.h>
#include <settings/FileTypesView.h>

#include <docmodel/common/FileTypes.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace
{
// A separator becomes "-", so comparing the list also checks where the menu is divided, not just
// which entries it has.
QStringList menuTexts(QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions())
    {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

QStringList namesInViewOrder(FileTypesView& view)
{
    QStringList names;
    for (int row = 0; row < view.model()->rowCount(); ++row)
    {
        names.append(view.model()->index(row, 0).data().toString());
    }
    return names;
}

// The search runs down column 0 from the first row and stops at one hit; sibling() then moves to
// the wanted column of that row. An unknown name gives an invalid index, while an empty name finds
// a row that has no name yet.
QModelIndex cellOf(FileTypesView& view, const QString& name, int column)
{
    const QModelIndexList found =
        view.model()->match(view.model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    return found.isEmpty() ? QModelIndex() : found.first().sibling(found.first().row(), column);
}
}

class tst_FileTypeSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rowsSortedByName();
    void rename_data();
    void rename();
    void nameEditorOffersFreeNames();
    void menuByRowKind_data();
    void menuByRowKind();
    void keysByRowKind_data();
    void keysByRowKind();
    void removeReachesTheModelThroughTheProxy();
    void applyRewritesTheGroup();
};

// QtTest calls this before each test function and again before each data row, so a row that
// renames or removes a type cannot affect the next one.
void tst_FileTypeSettingsPage::init()
{
    QSettings settings;
    settings.clear();
    settings.setValue("FileTypes/vhdlSource/Extensions", "vhd;vhdl");
    settings.setValue("FileTypes/verilogSource/Extensions", "v");
    // Of the three seeded types only this one has an executable and an editing flag, so it is the
    // row used to check columns 2 and 3.
    settings.setValue("FileTypes/myType/Extensions", "my");
    settings.setValue("FileTypes/myType/Executable", "/usr/bin/myedit");
    settings.setValue("FileTypes/myType/EditInCorvena", true);
    settings.setValue("FileTypes/IgnoredExtensions", "jpg;png");
}

void tst_FileTypeSettingsPage::rowsSortedByName()
{
    QSettings settings;
    FileTypeSettingsPage page(settings);
    FileTypesView* view = page.findChild<FileTypesView*>();
    // The order is alphabetical: "m" comes before "v", and "ve" before "vh".
    QCOMPARE(namesInViewOrder(*view), (QStringList{"myType", "verilogSource", "vhdlSource"}));
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);

    const QModelIndex myType = cellOf(*view, "myType", 0);
    QCOMPARE(myType.sibling(myType.row(), 1).data().toString(), QString("my"));
    QCOMPARE(myType.sibling(myType.row(), 2).data().toString(), QString("/usr/bin/myedit"));
    QCOMPARE(myType.sibling(myType.row(), 3).data(), QVariant(true));
    QStringList headers;
    for (int column = 0; column < view->model()->columnCount(); ++column)
    {
        headers.append(view->model()->headerData(column, Qt::Horizontal).toString());
    }
    QCOMPARE(headers, (QStringList{"File type", "Extensions", "Execute with", "Edit in Corvena"}));
    QCOMPARE(page.findChild<QLineEdit*>()->text(), QString("jpg;png"));
}

void tst_FileTypeSettingsPage::rename_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");

    // Names are compared without regard to case, so VHDLSOURCE collides with the seeded vhdlSource
    // although the texts differ.
    QTest::newRow("another row's name in capitals") << "myType" << "VHDLSOURCE" << false;
    // The row's own name counts as taken too: myType to MYTYPE is refused, and the cell keeps its
    // old spelling.
    QTest::newRow("its own name in other case") << "myType" << "MYTYPE" << false;
    QTest::newRow("a free name") << "myType" << "tclSource" << true;
    // A name is a settings group: a separator would nest the type in groups (mend).
    QTest::newRow("a name with a slash") << "myType" << "my/type" << false;
    // The doubled backslash is a C++ escape; the name tried contains a single one.
    QTest::newRow("a name with a backslash") << "myType" << "my\\type" << false;
}

// Uses the bare model, without page or proxy. The return value, the cell text and the number of
// signals must agree: a refused name changes nothing and announces nothing, an accepted one is
// announced exactly once.
void tst_FileTypeSettingsPage::rename()
{
    QFETCH(QString, row);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QSettings settings;
    FileTypesModel model(settings);
    const QModelIndex cell =
        model.match(model.index(0, 0), Qt::DisplayRole, row, 1, Qt::MatchExactly).first();
    // The spy records only signals sent after its construction, so it has to exist before
    // setData() is called.
    QSignalSpy changed(&model, &FileTypesModel::dataChanged);

    QCOMPARE(model.setData(cell, name), accepted);
    QCOMPARE(cell.data().toString(), accepted ? name : row);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
}

void tst_FileTypeSettingsPage::nameEditorOffersFreeNames()
{
    QSettings settings;
    FileTypeSettingsPage page(settings);
    FileTypesView* view = page.findChild<FileTypesView*>();
    // An invalid index asks for a new row without pointing at an existing one. The new row starts
    // with an empty name, which is how the next line finds it.
    emit view->addItem(QModelIndex());
    const QModelIndex added = cellOf(*view, "", 0);
    QVERIFY(added.isValid());

    // The pointer is declared after the page, so the editor is deleted first. In the reverse order
    // a view that owns the editor as a child would delete it, and the pointer would delete it a
    // second time.
    QScopedPointer<QWidget> editor(view->itemDelegate()->createEditor(view, QStyleOptionViewItem(), added));
    auto* names = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(names && names->isEditable());
    // Names already used by a row are not offered again, which takes verilogSource and vhdlSource
    // out of the list. The rest must keep the order of FILE_TYPE_NAMES, because lists are compared
    // position by position.
    QStringList expected;
    for (const char* name : FileTypes::FILE_TYPE_NAMES)
    {
        if (QLatin1String(name) != QLatin1String("verilogSource") && QLatin1String(name) != QLatin1String("vhdlSource"))
        {
            expected.append(QLatin1String(name));
        }
    }
    QStringList offered;
    for (int i = 0; i < names->count(); ++i)
    {
        offered.append(names->itemText(i));
    }
    QCOMPARE(offered, expected);

    // The text is typed into the editable box and not picked from its entries, and the delegate
    // must still store it. Sorting may move the renamed row, hence the fresh lookup by name.
    names->setEditText("tclSource");
    view->itemDelegate()->setModelData(names, view->model(), added);
    QVERIFY(cellOf(*view, "tclSource", 0).isValid());
}

// Expected menus for a built-in IP-XACT type, whose name can be neither cleared nor its row
// removed, and for an own type, where both are possible. An empty row name stands for a click
// below the last row.
void tst_FileTypeSettingsPage::menuByRowKind_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("menu");

    QTest::newRow("IP-XACT type, extensions") << "verilogSource" << 1 << QStringList{"Add row", "Clear", "Copy", "Paste"};
    QTest::newRow("IP-XACT type, name") << "verilogSource" << 0 << QStringList{"Add row", "Copy", "Paste"};
    QTest::newRow("own type, name") << "myType" << 0
                                    << QStringList{"Add row", "Remove row", "Clear", "Copy", "Paste"};
    QTest::newRow("below the rows") << "" << 0 << QStringList{"Add row", "Paste"};
}

void tst_FileTypeSettingsPage::menuByRowKind()
{
    QFETCH(QString, row);
    QFETCH(int, column);
    QSettings settings;
    FileTypeSettingsPage page(settings);
    // The menu depends on which cell lies under a point, so the page needs a real layout, with
    // space left below the three rows.
    page.resize(800, 600);
    page.show();
    FileTypesView* view = page.findChild<FileTypesView*>();

    const QPoint position = row.isEmpty() ? QPoint(5, view->viewport()->height() - 5)
                                          : view->visualRect(cellOf(*view, row, column)).center();
    QScopedPointer<QMenu> menu(view->createContextMenu(position));
    QTEST(menuTexts(*menu), "menu");

    // Import and export are absent until enabled, as the full comparison above shows. Afterwards
    // they close the menu behind a separator; mid() takes the last three entries, for instance
    // from index 4 when there are seven.
    view->setImportExportEnabled(true);
    menu.reset(view->createContextMenu(position));
    QCOMPARE(menuTexts(*menu).mid(menuTexts(*menu).size() - 3),
             (QStringList{"-", "Import csv-file", "Export csv-file"}));
}

// The last column is the text of the originally chosen cell after the key press. A null QString
// means its row is gone and there is nothing to compare, whereas "" means the cell must still
// exist and be empty.
void tst_FileTypeSettingsPage::keysByRowKind_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("cell");

    const QStringList all{"myType", "verilogSource", "vhdlSource"};
    QTest::newRow("delete keeps an IP-XACT name") << "verilogSource" << 0 << QKeySequence(QKeySequence::Delete) << all
                                                  << "verilogSource";
    QTest::newRow("delete clears an IP-XACT type's extensions")
        << "verilogSource" << 1 << QKeySequence(QKeySequence::Delete) << all << "";
    // Clearing the name keeps the row; its empty name still sorts ahead of the other two.
    QTest::newRow("delete clears an own type's name") << "myType" << 0 << QKeySequence(QKeySequence::Delete)
                                                      << QStringList{"", "verilogSource", "vhdlSource"} << "";
    QTest::newRow("row removal keeps an IP-XACT type")
        << "vhdlSource" << 1 << QKeySequence(Qt::SHIFT + Qt::Key_Delete) << all << "vhd;vhdl";
    QTest::newRow("row removal of an own type") << "myType" << 1 << QKeySequence(Qt::SHIFT + Qt::Key_Delete)
                                                << QStringList{"verilogSource", "vhdlSource"} << QString();
    // The added row has no name and sorts to the top, pushing myType down by one, yet the chosen
    // cell must still read "my".
    QTest::newRow("a line separator adds a row") << "myType" << 1 << QKeySequence(QKeySequence::InsertLineSeparator)
                                                 << QStringList{"", "myType", "verilogSource", "vhdlSource"} << "my";
}

void tst_FileTypeSettingsPage::keysByRowKind()
{
    QFETCH(QString, row);
    QFETCH(int, column);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, cell);
    QSettings settings;
    FileTypeSettingsPage page(settings);
    page.show();
    // Key presses depend on keyboard focus, and a widget gets that only in an active window, so
    // the test waits for activation before sending any.
    page.activateWindow();
    FileTypesView* view = page.findChild<FileTypesView*>();
    view->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    // A persistent index follows its cell when rows are inserted, removed or re-sorted; a plain
    // index could point at another row after the key press.
    const QPersistentModelIndex target = cellOf(*view, row, column);
    view->setCurrentIndex(target);

    QTest::keySequence(view, keys);

    QTEST(namesInViewOrder(*view), "names");
    // isNull() and not isEmpty(): the rows that expect "" must still be compared.
    if (!cell.isNull())
    {
        QCOMPARE(target.data().toString(), cell);
    }
}

// A proxy index handed to the model unmapped would remove a different type, and the remaining
// names would show it.
void tst_FileTypeSettingsPage::removeReachesTheModelThroughTheProxy()
{
    QSettings settings;
    FileTypeSettingsPage page(settings);
    FileTypesView* view = page.findChild<FileTypesView*>();
    // The proxy's first row is the model's last.
    view->setCurrentIndex(cellOf(*view, "myType", 1));
    QScopedPointer<QMenu> menu(view->createContextMenu(view->visualRect(view->currentIndex()).center()));
    // If the entry is missing nothing is triggered, and the comparison below fails because myType
    // is still listed.
    for (QAction* action : menu->actions())
    {
        if (action->text() == "Remove row")
        {
            action->trigger();
        }
    }
    QCOMPARE(namesInViewOrder(*view), (QStringList{"verilogSource", "vhdlSource"}));
}

// Edits the source model beneath the proxy, where an added row stays last and can be addressed as
// rowCount() - 1 even after it gets a name.
void tst_FileTypeSettingsPage::applyRewritesTheGroup()
{
    QSettings settings;
    FileTypeSettingsPage page(settings);
    FileTypesView* view = page.findChild<FileTypesView*>();
    auto* model = qobject_cast<FileTypesModel*>(qobject_cast<QSortFilterProxyModel*>(view->model())->sourceModel());
    model->onRemoveItem(model->match(model->index(0, 0), Qt::DisplayRole, "myType").first());
    model->onAddRow();
    model->setData(model->index(model->rowCount() - 1, 0), "tclSource");
    model->setData(model->index(model->rowCount() - 1, 1), "tcl");
    // This row gets extensions but no name. Without a name there is no group to store it under, so
    // it must not appear among the groups after apply().
    model->onAddRow();
    model->setData(model->index(model->rowCount() - 1, 1), "nameless");
    page.findChild<QLineEdit*>()->setText("gif");
    // The type has already left the model, but its stored values stay until apply().
    QCOMPARE(settings.value("FileTypes/myType/Extensions").toString(), QString("my"));

    page.apply();
    settings.beginGroup("FileTypes");
    QCOMPARE(settings.childGroups(), (QStringList{"tclSource", "verilogSource", "vhdlSource"}));
    // Without closing the group, the full keys below would be looked up under FileTypes/FileTypes.
    settings.endGroup();
    QVERIFY(!settings.contains("FileTypes/myType/Executable"));
    QCOMPARE(settings.value("FileTypes/tclSource/Extensions").toString(), QString("tcl"));
    QCOMPARE(settings.value("FileTypes/vhdlSource/Extensions").toString(), QString("vhd;vhdl"));
    // The seed has no such key for vhdlSource, so apply() writes the flag even when it is off.
    QCOMPARE(settings.value("FileTypes/vhdlSource/EditInCorvena"), QVariant(false));
    QCOMPARE(settings.value("FileTypes/IgnoredExtensions").toString(), QString("gif"));
    QCOMPARE(FileTypes::getFileTypes(settings, "tcl"), QStringList("tclSource"));
}

// The macro supplies main() with an application object, which widgets require. The moc include has
// to follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_FileTypeSettingsPage)
#include "tst_FileTypeSettingsPage.moc"
