#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

#include <functional>

// The user opening the editor of every editable cell of a page's tables and leaving it without
// typing anything.
namespace CellWalk
{
enum class Opening
{
    DoubleClick,
    EditKey
};

enum class Leaving
{
    Tab,
    ClickElsewhere
};

struct Document
{
    std::function<bool()> isModified;
    std::function<void()> clearMark;
};

inline bool showsCells(const QAbstractItemView* view)
{
    return !qobject_cast<const QHeaderView*>(view) && view->isVisible() && view->isEnabled() && view->model() &&
        view->editTriggers() != QAbstractItemView::NoEditTriggers;
}

// Where a cell is: the rows of its parents from the top, its own row last, and its column.
struct Place
{
    QVector<int> rows;
    int column;
};

inline QModelIndex indexAt(const QAbstractItemModel* model, const Place& place)
{
    QModelIndex parent;
    for (int i = 0; i + 1 < place.rows.size(); ++i)
    {
        parent = model->index(place.rows.at(i), 0, parent);
    }
    return model->index(place.rows.last(), place.column, parent);
}

// Every cell of the view's model, parents before their children; a tree's rows expanded.
inline QVector<Place> cellsOf(QAbstractItemView* view)
{
    QVector<Place> cells;
    QVector<QVector<int>> parents{{}};
    auto* tree = qobject_cast<QTreeView*>(view);
    const QAbstractItemModel* model = view->model();
    while (!parents.isEmpty())
    {
        const QVector<int> parentRows = parents.takeFirst();
        const QModelIndex parent = parentRows.isEmpty() ? QModelIndex() : indexAt(model, {parentRows, 0});
        for (int row = 0; row < model->rowCount(parent); ++row)
        {
            for (int column = 0; column < model->columnCount(parent); ++column)
            {
                cells.append({parentRows + QVector<int>{row}, column});
            }
            const QModelIndex first = model->index(row, 0, parent);
            if (model->hasChildren(first))
            {
                if (tree)
                {
                    tree->expand(first);
                }
                parents.append(parentRows + QVector<int>{row});
            }
        }
    }
    return cells;
}

inline bool isShown(QAbstractItemView* view, const QModelIndex& index)
{
    if (auto* tree = qobject_cast<QTreeView*>(view))
    {
        return !tree->isColumnHidden(index.column()) && !tree->isRowHidden(index.row(), index.parent());
    }
    auto* table = qobject_cast<QTableView*>(view);
    return !table || (!table->isColumnHidden(index.column()) && !table->isRowHidden(index.row()));
}

inline QWidget* openEditor(QAbstractItemView* view)
{
    QWidget* focused = QApplication::focusWidget();
    return focused && view->viewport()->isAncestorOf(focused) ? focused : nullptr;
}

inline QString nameOf(QAbstractItemView* view, const QModelIndex& index)
{
    const QVariant title = view->model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole);
    return QStringLiteral("%1 row %2 (%3) column \"%4\"")
        .arg(view->metaObject()->className())
        .arg(index.row())
        .arg(view->model()->index(index.row(), 0, index.parent()).data().toString(),
            title.toString().simplified());
}

// A point of the viewport on no cell, or on another cell when the rows fill the viewport.
inline QPoint elsewhere(QAbstractItemView* view, const QModelIndex& index)
{
    const QPoint below(2, view->viewport()->height() - 2);
    const QModelIndex under = view->indexAt(below);
    if (!under.isValid())
    {
        return below;
    }
    return under == index ? view->visualRect(view->model()->index(0, 0)).center() : below;
}

inline void open(QAbstractItemView* view, const QModelIndex& index, Opening opening)
{
    view->scrollTo(index);
    const QRect cell = view->visualRect(index);
    if (opening == Opening::EditKey && (view->editTriggers() & QAbstractItemView::EditKeyPressed))
    {
        view->setFocus(Qt::OtherFocusReason);
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_F2);
    }
    else
    {
        // A double click presses and releases the button once before.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    QCoreApplication::processEvents();
}

// A text box takes the Tab key as typed text; the Return key leaves it.
inline bool keepsTheTab(const QWidget* editor)
{
    const auto* plain = qobject_cast<const QPlainTextEdit*>(editor);
    const auto* rich = qobject_cast<const QTextEdit*>(editor);
    return (plain && !plain->tabChangesFocus()) || (rich && !rich->tabChangesFocus());
}

inline void clickElsewhere(QAbstractItemView* view, const QModelIndex& index)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, elsewhere(view, index));
    QCoreApplication::processEvents();
}

inline void leave(QAbstractItemView* view, const QModelIndex& index, QWidget* editor, Leaving leaving)
{
    const QPointer<QWidget> left = editor;
    if (leaving == Leaving::Tab)
    {
        QTest::keyClick(editor, keepsTheTab(editor) ? Qt::Key_Return : Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    else
    {
        clickElsewhere(view, index);
    }
    // The Tab key opens the next cell's editor, and one made of several fields may pass the focus
    // on and stay open: a click leaves those.
    for (int click = 0; click < 2 && ((left && left->isVisible()) || openEditor(view)); ++click)
    {
        clickElsewhere(view, index);
    }
}

// Opens and leaves the editor of each editable cell of the view. Each cell after which the
// document is marked changed, or that holds another value than it did, is listed by its name;
// the mark is cleared again. Returns the number of editors opened.
inline int throughView(QAbstractItemView* view, const Document& document, QStringList& changed,
    Opening opening, Leaving leaving)
{
    int opened = 0;
    for (const Place& place : cellsOf(view))
    {
        const QPersistentModelIndex index = indexAt(view->model(), place);
        if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable) || !isShown(view, index) ||
            view->indexWidget(index))
        {
            continue;
        }
        const QVariant before = index.data(Qt::EditRole);
        const QString shown = index.data(Qt::DisplayRole).toString();
        const QString name = nameOf(view, index);
        open(view, index, opening);
        if (QWidget* editor = openEditor(view))
        {
            ++opened;
            leave(view, index, editor, leaving);
        }
        const QVariant after = index.data(Qt::EditRole);
        if (document.isModified() || after != before || index.data(Qt::DisplayRole).toString() != shown)
        {
            changed.append(name + (document.isModified() ? QStringLiteral(": marked changed") : QString()) +
                (after != before ? QStringLiteral(": holds \"%1\"").arg(after.toString()) : QString()));
            document.clearMark();
        }
    }
    return opened;
}

inline int throughPage(QWidget* page, const Document& document, QStringList& changed, Opening opening,
    Leaving leaving)
{
    QApplication::setActiveWindow(page->window());
    int opened = 0;
    for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>())
    {
        if (showsCells(view))
        {
            opened += throughView(view, document, changed, opening, leaving);
        }
    }
    return opened;
}

// Walks the page's tables, then shows each further tab of its tab widgets as a click on the tab
// does and walks the tables shown then. Returns the number of editors opened.
inline int throughEveryTab(QWidget* page, const Document& document, QStringList& changed, Opening opening,
    Leaving leaving)
{
    int opened = throughPage(page, document, changed, opening, leaving);
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>())
    {
        for (int tab = 1; tab < tabs->count() && tabs->isVisible(); ++tab)
        {
            tabs->setCurrentIndex(tab);
            opened += throughPage(tabs->currentWidget(), document, changed, opening, leaving);
        }
    }
    return opened;
}
}
