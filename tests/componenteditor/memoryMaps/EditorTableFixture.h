#pragma once

// What the tests of the memory tables' group boxes share: a component in a fake library, its
// parameters in a parameter cache, a stand-in of the component editor's reference counter, and
// the view inside a group box with its context menu.

#include "MemoryFixture.h"
#include "support/FakeLibrary.h"

#include <common/EditableTableView.h>
#include <docmodel/component/Component.h>
#include <expressions/ParameterCache.h>

#include <QAction>
#include <QMenu>
#include <QTest>

struct EditorTableFixture : MemoryFixture
{
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0"))};
    FakeLibrary library;
    QSharedPointer<ParameterCache> cache{new ParameterCache(component)};
    QSharedPointer<ExpressionFormatter> cacheFormatter{new ExpressionFormatter(cache)};

    EditorTableFixture() { library.add(component); }

    QSharedPointer<Parameter> addToComponent(const QString& id, const QString& name, int usageCount)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(id);
        parameter->setName(name);
        parameter->setValue(QStringLiteral("1"));
        for (int i = 0; i < usageCount; ++i)
        {
            parameter->increaseUsageCount();
        }
        component->getParameters()->append(parameter);
        cache->resetCache();
        return parameter;
    }

    // Keeps the usage counts of the cache's parameters as the component editor's counter does.
    template <typename Editor>
    void countReferencesOf(Editor* editor)
    {
        QObject::connect(editor, &Editor::increaseReferences, [this](const QString& id) {
            cache->getParameterWithID(id)->increaseUsageCount();
        });
        QObject::connect(editor, &Editor::decreaseReferences, [this](const QString& id) {
            cache->getParameterWithID(id)->decreaseUsageCount();
        });
    }
};

inline EditableTableView* viewOf(QWidget* editor)
{
    return editor->findChild<EditableTableView*>();
}

// Shows the box, so that the view lays its cells out.
inline void showBox(QWidget* editor)
{
    editor->resize(1200, 400);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
}

inline QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
    {
        if (!action->isSeparator())
        {
            texts << action->text();
        }
    }
    return texts;
}

// Triggers the entry of the context menu at the cell of the view's model, which becomes the
// selection, or below the rows with nothing selected for an invalid index; false when the menu
// has no such entry.
inline bool triggerMenuEntry(EditableTableView* view, const QModelIndex& cell, const QString& text)
{
    const QPoint below(5, view->viewport()->height() - 5);
    const QPoint position = cell.isValid() ? view->visualRect(cell).center() : below;
    if (cell.isValid())
    {
        view->setCurrentIndex(cell);
    }
    else
    {
        view->clearSelection();
        view->setCurrentIndex(QModelIndex());
    }
    QScopedPointer<QMenu> menu(view->createContextMenu(position));
    for (QAction* action : menu->actions())
    {
        if (action->text() == text)
        {
            action->trigger();
            return true;
        }
    }
    return false;
}
