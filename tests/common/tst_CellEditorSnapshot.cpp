#include <common/EditableTableView.h>
#include <common/ListEditor.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QtTest>

namespace
{
enum Column
{
    TEXT,
    WORD,
    NUMBER,
    LIST,
    COLUMN_COUNT
};

enum class Opening
{
    DoubleClick,
    EditKey,
    TypedKey
};

enum class Edit
{
    None,
    TextTyped,
    ItemChosen,
    ValueStepped,
    ItemAdded
};

// Cells whose editors cannot all show the stored value as it stands: a word that no item of the
// combo box holds, a number written with a leading zero, a list kept as one text.
class Cells : public QStandardItemModel
{
public:
    Cells() : QStandardItemModel(1, COLUMN_COUNT)
    {
        setItem(0, TEXT, new QStandardItem("name"));
        setItem(0, WORD, new QStandardItem("inout"));
        setItem(0, NUMBER, new QStandardItem("08"));
        setItem(0, LIST, new QStandardItem("a;b"));
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role == Qt::EditRole)
        {
            written.append(value.toString());
        }
        return QStandardItemModel::setData(index, value, role);
    }

    QStringList written;
};

// Writes each editor's value as the pages' delegates do, whether the user changed it or not.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        switch (index.column())
        {
        case WORD:
        {
            auto* box = new QComboBox(parent);
            box->addItems({"in", "out"});
            return box;
        }
        case NUMBER: return new QSpinBox(parent);
        case LIST: return new ListEditor(parent);
        default: return QStyledItemDelegate::createEditor(parent, option, index);
        }
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString stored = index.data(Qt::EditRole).toString();
        if (auto* box = qobject_cast<QComboBox*>(editor))
        {
            box->setCurrentIndex(qMax(0, box->findText(stored)));
        }
        else if (auto* number = qobject_cast<QSpinBox*>(editor))
        {
            number->setValue(stored.toInt());
        }
        else if (auto* list = qobject_cast<ListEditor*>(editor))
        {
            list->setItems(stored.split(';'));
        }
        else
        {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
        {
            model->setData(index, box->currentText(), Qt::EditRole);
        }
        else if (auto* number = qobject_cast<QSpinBox*>(editor))
        {
            model->setData(index, QString::number(number->value()), Qt::EditRole);
        }
        else if (auto* list = qobject_cast<ListEditor*>(editor))
        {
            model->setData(index, list->items().join(';'), Qt::EditRole);
        }
        else
        {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }
};
}

Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Edit)

// A table cell's editor writes back only what the user changed in it.
class tst_CellEditorSnapshot : public QObject
{
    Q_OBJECT

private slots:
    // Each kind of editor, opened as the user opens it and left with the Tab key: left as it was
    // opened, it writes nothing, though the value it shows is not the one stored; changed, it
    // writes what it holds; opened by a typed key, it writes the key typed.
    void editorWritesOnlyAChange_data();
    void editorWritesOnlyAChange();
    // An editor that writes each change while it stays open writes a later change back to what
    // it showed first, and nothing for a value it wrote already.
    void editorOpenAfterAWriteWritesTheNextChange();
};

void tst_CellEditorSnapshot::editorWritesOnlyAChange_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("written");

    const QVector<QPair<const char*, Opening>> openings{{"double click", Opening::DoubleClick},
        {"F2", Opening::EditKey}};
    const QVector<QPair<const char*, int>> columns{{"line edit", TEXT}, {"combo box of another word", WORD},
        {"spin box of a number written otherwise", NUMBER}, {"list of several fields", LIST}};
    for (const auto& opening : openings)
    {
        for (const auto& column : columns)
        {
            QTest::addRow("%s, %s, left", column.first, opening.first)
                << column.second << opening.second << Edit::None << QStringList();
        }
        QTest::addRow("line edit, %s, typed into", opening.first)
            << int(TEXT) << opening.second << Edit::TextTyped << QStringList{"namex"};
        QTest::addRow("combo box, %s, an item chosen", opening.first)
            << int(WORD) << opening.second << Edit::ItemChosen << QStringList{"out"};
        QTest::addRow("spin box, %s, stepped up", opening.first)
            << int(NUMBER) << opening.second << Edit::ValueStepped << QStringList{"9"};
        QTest::addRow("list, %s, an item added", opening.first)
            << int(LIST) << opening.second << Edit::ItemAdded << QStringList{"a;b;c"};
    }
    QTest::newRow("line edit, opened by a typed key") << int(TEXT) << Opening::TypedKey << Edit::None
        << QStringList{"x"};
}

void tst_CellEditorSnapshot::editorWritesOnlyAChange()
{
    QFETCH(int, column);
    QFETCH(Opening, opening);
    QFETCH(Edit, edit);
    QFETCH(QStringList, written);
    Cells cells;
    EditableTableView view;
    view.setItemDelegate(new CellDelegate(&view));
    view.setModel(&cells);
    view.resize(600, 200);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const QModelIndex cell = cells.index(0, column);
    const QString stored = cell.data().toString();

    const QPoint centre = view.visualRect(cell).center();
    if (opening == Opening::DoubleClick)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    else
    {
        view.setCurrentIndex(cell);
        QTest::keyClick(&view, opening == Opening::EditKey ? Qt::Key_F2 : Qt::Key_X);
    }
    QWidget* editor = view.indexWidget(cell);
    QVERIFY(editor);
    switch (edit)
    {
    case Edit::TextTyped:
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_X);
        break;
    case Edit::ItemChosen:
        qobject_cast<QComboBox*>(editor)->setCurrentIndex(1);
        break;
    case Edit::ValueStepped:
        qobject_cast<QSpinBox*>(editor)->stepUp();
        break;
    case Edit::ItemAdded:
        qobject_cast<ListEditor*>(editor)->setItems({"a", "b", "c"});
        break;
    case Edit::None:
        break;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The Tab key goes on to the next cell's editor; a click on no cell leaves that one.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, view.viewport()->height() - 2));

    QCOMPARE(cells.written, written);
    QCOMPARE(cell.data().toString(), written.isEmpty() ? stored : written.last());
}

void tst_CellEditorSnapshot::editorOpenAfterAWriteWritesTheNextChange()
{
    Cells cells;
    EditableTableView view;
    view.setItemDelegate(new CellDelegate(&view));
    view.setModel(&cells);
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    const QModelIndex cell = cells.index(0, WORD);
    view.setCurrentIndex(cell);
    QTest::keyClick(&view, Qt::Key_F2);
    auto* box = qobject_cast<QComboBox*>(view.indexWidget(cell));
    QVERIFY(box);
    // As a delegate that writes each choice at once does.
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), &view,
        [&] { emit view.itemDelegate()->commitData(box); });

    box->setCurrentIndex(1);
    box->setCurrentIndex(0);
    emit view.itemDelegate()->commitData(box);
    QCOMPARE(cells.written, QStringList({"out", "in"}));
    QCOMPARE(cell.data().toString(), QString("in"));
}

QTEST_MAIN(tst_CellEditorSnapshot)
#include "tst_CellEditorSnapshot.moc"
