#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

// The user passing through the fields of a page with the Tab key, typing nothing.
namespace FocusWalk
{
inline bool takesFocusByTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}

// Where the Tab key keeps the focus inside the widget: a text box takes it as typed text, a
// table moves from cell to cell.
inline bool keepsTheTab(const QWidget* widget, int tabsInside)
{
    const auto* plain = qobject_cast<const QPlainTextEdit*>(widget);
    const auto* rich = qobject_cast<const QTextEdit*>(widget);
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    return (plain && !plain->tabChangesFocus()) || (rich && !rich->tabChangesFocus()) ||
        (view && view->tabKeyNavigation() && tabsInside >= 12);
}

// Moves the focus on to the next field, as the Tab key does in a field that lets it go.
inline void passOn(QWidget* focused)
{
    QWidget* next = focused->nextInFocusChain();
    while (next != focused && (focused->isAncestorOf(next) || !takesFocusByTab(next)))
    {
        next = next->nextInFocusChain();
    }
    next->setFocus(Qt::TabFocusReason);
}

// The page's fields in the order of the focus chain.
inline QList<QWidget*> fieldsOf(QWidget* page)
{
    QList<QWidget*> fields;
    for (QWidget* widget = page->nextInFocusChain(); widget != page; widget = widget->nextInFocusChain())
    {
        if (page->isAncestorOf(widget) && takesFocusByTab(widget))
        {
            fields.append(widget);
        }
    }
    return fields;
}

// The focus the window had, back after a content assist list that closed left no window active.
inline QWidget* focusIn(QWidget* page)
{
    if (!QApplication::focusWidget())
    {
        QApplication::setActiveWindow(page->window());
    }
    return QApplication::focusWidget();
}

// From each field the Tab key has not reached yet, presses Tab in every field the focus reaches
// until it leaves the page or comes to a field it passed; a field that keeps the Tab passes the
// focus on. Returns the number of fields passed through.
inline int through(QWidget* page)
{
    QApplication::setActiveWindow(page->window());
    QSet<QWidget*> passed;
    for (QWidget* start : fieldsOf(page))
    {
        if (passed.contains(start) || !takesFocusByTab(start))
        {
            continue;
        }
        start->setFocus(Qt::TabFocusReason);
        int tabsInside = 0;
        QWidget* last = nullptr;
        for (int step = 0; step < 400; ++step)
        {
            QWidget* focused = focusIn(page);
            if (!focused || !page->isAncestorOf(focused) || (focused != last && passed.contains(focused)))
            {
                break;
            }
            tabsInside = focused == last ? tabsInside + 1 : 0;
            passed.insert(focused);
            last = focused;
            if (keepsTheTab(focused, tabsInside))
            {
                passOn(focused);
            }
            else
            {
                QTest::keyClick(focused, Qt::Key_Tab);
            }
            QCoreApplication::processEvents();
        }
    }
    return passed.size();
}

// Walks the page through, then shows each further tab of its tab widgets as a click on the tab
// does and walks the page through again. Returns the number of fields passed through.
inline int throughEveryTab(QWidget* page)
{
    int fields = through(page);
    for (QTabWidget* tabs : page->findChildren<QTabWidget*>())
    {
        for (int tab = 1; tab < tabs->count() && tabs->isVisible(); ++tab)
        {
            tabs->setCurrentIndex(tab);
            fields += through(page);
        }
    }
    return fields;
}
}
