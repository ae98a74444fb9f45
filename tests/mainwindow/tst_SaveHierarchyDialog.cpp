/*
 * Runs SaveHierarchyDialog over a small cpu hierarchy and compares the results in the tree, on
 * disk and in the records kept by HierarchyLibrary. CpuDialog builds the document tree and the
 * dialog; a test then changes check states, picks a mode and folder or edits a VLNV, and calls
 * accept() or reject() directly instead of running the dialog modally. Message boxes are answered
 * through ScriptedUserDialogs, so an answer has to be queued before the call that asks for it.
 */
#include "HierarchyFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <mainwindow/DocumentTreeBuilder.h>
#include <mainwindow/SaveHierarchyDelegate.h>
#include <mainwindow/SaveHierarchyDialog.h>

#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/VLNVEditor.h>

#include <QProgressBar>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

using namespace HierarchyFixture;

namespace
{
// The dialog over the cpu hierarchy; the tree is built fresh and kept for the dialog's life.
struct CpuDialog
{
    explicit CpuDialog(HierarchyLibrary& library)
        : root(DocumentTreeBuilder(&library).createFrom(vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.0"))),
          dialog(root.data(), &library, nullptr)
    {
        // Comes after the tree and the dialog are built, so that the records a test reads stem
        // from its own actions and not from this setup.
        library.forgetRecords();
    }

    QTreeWidget* tree() const { return dialog.findChild<QTreeWidget*>(); }
    QTreeWidgetItem* top() const { return tree()->topLevelItem(0); }

    // Compares the full visible text and returns null if no button has it. chooseFolder() uses the
    // result at once, so a mode must repeat the dialog's wording exactly.
    QRadioButton* radio(const QString& text) const
    {
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        {
            if (button->text() == text)
            {
                return button;
            }
        }
        return nullptr;
    }

    void chooseFolder(const QString& mode, const QString& folder)
    {
        // The mode comes first because the folder selector starts out disabled.
        radio(mode)->setChecked(true);
        dialog.findChild<LibrarySelectorWidget*>()->pathSelector()->setEditText(folder);
    }

    // Declared before dialog, which receives the raw pointer: members are built in this order and
    // destroyed in reverse, so the tree outlives the dialog.
    QScopedPointer<QObject> root;
    SaveHierarchyDialog dialog;
};
}

class tst_SaveHierarchyDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void uncheckingAnItemUnchecksAndDisablesItsSubtree();
    void progressCountsTheCheckedItemsAndEachHandledDocument();
    void saveModesChooseTheFolders_data();
    void saveModesChooseTheFolders();
    void cancelAndAMissingFolderWriteNothing();
    void delegateMarksUnusableVLNVsRed_data();
    void delegateMarksUnusableVLNVsRed();
};

// Qt Test calls this after each test function and each data row. An answer still pending means
// that an expected message box never appeared, and that fails the test.
void tst_SaveHierarchyDialog::cleanup()
{
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    ScriptedUserDialogs::current().reset();
}

void tst_SaveHierarchyDialog::uncheckingAnItemUnchecksAndDisablesItsSubtree()
{
    HierarchyLibrary library;
    library.addCpuHierarchy();
    CpuDialog cpu(library);
    QTreeWidgetItem* design = cpu.top()->child(0);
    QTreeWidgetItem* alu = design->child(0);

    design->setCheckState(1, Qt::Unchecked);
    QCOMPARE(alu->checkState(1), Qt::Unchecked);
    QVERIFY(alu->isDisabled());
    QVERIFY(!cpu.top()->child(1)->isDisabled());

    // Below an unchecked parent an item stays unchecked.
    alu->setCheckState(1, Qt::Checked);
    // No event loop runs in between, so the dialog has to put the state back within
    // setCheckState().
    QCOMPARE(alu->checkState(1), Qt::Unchecked);

    design->setCheckState(1, Qt::Checked);
    QCOMPARE(alu->checkState(1), Qt::Checked);
    QVERIFY(!alu->isDisabled());
}

void tst_SaveHierarchyDialog::progressCountsTheCheckedItemsAndEachHandledDocument()
{
    HierarchyLibrary library;
    library.addCpuHierarchy();
    CpuDialog cpu(library);
    cpu.top()->child(0)->setCheckState(1, Qt::Unchecked);
    // Counted before accept(), as the progress bar's maximum has to come out as this same number.
    QCOMPARE(SaveHierarchyDialog::countCheckedItems(cpu.top()), 5);

    // No mode or folder is chosen here, and the dialog must still finish as accepted.
    cpu.dialog.accept();

    // The configuration copy, the ALU, the timer, the design and the cpu; the missing document
    // is not handled.
    QProgressBar* progress = cpu.dialog.findChild<QProgressBar*>();
    QCOMPARE(progress->maximum(), 5);
    QCOMPARE(progress->value(), 5);
    QCOMPARE(cpu.dialog.result(), int(QDialog::Accepted));
}

// The lists are compared element by element, so their order matters. It follows character codes:
// "cpu.design/" comes before "cpu/" because '.' sorts before '/', while "cpu.1.1.xml" comes before
// "cpu.design.1.1.xml" because '1' sorts before 'd'. Copies get a raised version whose last part
// counts as a whole number: cpu 1.0 becomes 1.1, and timer 1.9 becomes 1.10.
void tst_SaveHierarchyDialog::saveModesChooseTheFolders_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("common root") << "Save in subdirectories under a given root directory."
                                 << QStringList{"abc/lib/alu/1.1/alu.1.1.xml",
                                        "abc/lib/cpu.design/1.1/cpu.design.1.1.xml",
                                        "abc/lib/cpu.designcfg/1.1/cpu.designcfg.1.1.xml",
                                        "abc/lib/cpu/1.1/cpu.1.1.xml", "abc/lib/timer/1.10/timer.1.10.xml"};
    QTest::newRow("single directory") << "Save all in one directory."
                                      << QStringList{"alu.1.1.xml", "cpu.1.1.xml", "cpu.design.1.1.xml",
                                             "cpu.designcfg.1.1.xml", "timer.1.10.xml"};
}

void tst_SaveHierarchyDialog::saveModesChooseTheFolders()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, files);
    HierarchyLibrary library;
    library.addCpuHierarchy();
    // Starts out empty, so the files found in it later are the ones accept() wrote.
    QTemporaryDir target;
    CpuDialog cpu(library);
    auto selector = cpu.dialog.findChild<LibrarySelectorWidget*>();
    QVERIFY(!selector->isEnabled());

    cpu.chooseFolder(mode, target.path());
    QVERIFY(selector->isEnabled());
    cpu.dialog.accept();

    QCOMPARE(HierarchyLibrary::filesBelow(target.path()), files);
    // All five copies have to share a single batch, which must also be closed again.
    QCOMPARE(library.batchesBegun, 1);
    QCOMPARE(library.batchesEnded, 1);
    // Registered once the batch has ended.
    QVERIFY(library.contains(vlnvOf(VLNV::COMPONENT, "abc:lib:cpu:1.1")));
}

void tst_SaveHierarchyDialog::cancelAndAMissingFolderWriteNothing()
{
    HierarchyLibrary library;
    library.addCpuHierarchy();
    // Taken before either dialog exists, so one comparison at the end covers both the cancelled
    // and the refused save.
    const QStringList before = HierarchyLibrary::filesBelow(library.path());
    {
        CpuDialog cpu(library);
        cpu.dialog.reject();
    }
    {
        // Without a folder the copies would go below the file system's root.
        CpuDialog cpu(library);
        cpu.chooseFolder("Save in subdirectories under a given root directory.", QString());
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
        cpu.dialog.accept();
        // A QDialog starts with result 0, which equals Rejected, so this shows that accept() gave
        // up before closing the dialog as accepted.
        QCOMPARE(cpu.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(ScriptedUserDialogs::current().requests().size(), 1);
    }
    QCOMPARE(HierarchyLibrary::filesBelow(library.path()), before);
    QCOMPARE(library.batchesBegun, 0);
    QVERIFY(library.written.isEmpty());
}

// Each row is a VLNV entered for the ALU's copy. Red is expected if the library already holds it,
// compared without regard to letter case, or if one of its fields is empty, as the name is between
// the two colons of "abc:lib::2.0".
void tst_SaveHierarchyDialog::delegateMarksUnusableVLNVsRed_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("free") << "abc:lib:alu:2.0" << QColor(Qt::black);
    QTest::newRow("in the library") << "abc:lib:timer:1.9" << QColor(Qt::red);
    QTest::newRow("letter case aside in the library") << "ABC:lib:timer:1.9" << QColor(Qt::red);
    QTest::newRow("empty name") << "abc:lib::2.0" << QColor(Qt::red);
}

void tst_SaveHierarchyDialog::delegateMarksUnusableVLNVsRed()
{
    QFETCH(QString, target);
    QFETCH(QColor, colour);
    HierarchyLibrary library;
    library.addCpuHierarchy();
    CpuDialog cpu(library);
    QTreeWidgetItem* alu = cpu.top()->child(0)->child(0);
    QAbstractItemModel* model = cpu.tree()->model();
    // Walks the model from the cpu to its first child and then to that item's first child, so
    // index refers to the same item as alu, in column 1. Parent indexes use column 0.
    const QModelIndex design = model->index(0, 0, model->index(0, 0));
    const QModelIndex index = model->index(0, 1, design);
    QAbstractItemDelegate* delegate = cpu.tree()->itemDelegate();

    // Column 0 must not be editable, so the delegate returns no editor for it.
    QVERIFY(!delegate->createEditor(cpu.tree()->viewport(), QStyleOptionViewItem(), index.sibling(index.row(), 0)));
    // The viewport is the editor's parent, but the scoped pointer is destroyed before cpu and
    // deletes the editor first, which also removes it from the viewport's children.
    QScopedPointer<QWidget> editor(delegate->createEditor(cpu.tree()->viewport(), QStyleOptionViewItem(), index));
    auto vlnvEditor = qobject_cast<VLNVEditor*>(editor.data());
    QVERIFY(vlnvEditor);
    QCOMPARE(vlnvEditor->title(), QString("Enter new VLNV"));
    delegate->setEditorData(editor.data(), index);
    QCOMPARE(vlnvEditor->getVLNV().toString(), QString("abc:lib:alu:1.1"));

    vlnvEditor->setVLNV(VLNV(VLNV::COMPONENT, target, ":"));
    // Has to store both the text and the colour in the item, since both are read back from alu
    // below.
    delegate->setModelData(editor.data(), model, index);
    QCOMPARE(alu->text(1), target);
    QCOMPARE(alu->foreground(1).color(), colour);
}

QTEST_MAIN(tst_SaveHierarchyDialog)

#include "tst_SaveHierarchyDialog.moc"
