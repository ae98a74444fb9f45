/*
 * Stores the editor's opening value as a dynamic property on the editor, so it vanishes with it.
 * edit() takes the value once the view has opened the editor, and commit() compares against it and
 * renews it after a write.
 */
#include "CellEditorSnapshot.h"

#include <QEvent>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>

namespace
{
// The editor's dynamic property that holds what it showed.
const char* const SHOWN = "cellEditorShown";

QVariant valueOf(const QWidget* editor)
{
    const QMetaProperty property = editor->metaObject()->userProperty();
    return property.isValid() ? property.read(editor) : QVariant();
}
}

bool CellEditorSnapshot::edit(QAbstractItemView* view, const QModelIndex& index,
    QAbstractItemView::EditTrigger trigger, const QEvent* event, const std::function<bool()>& openEditor)
{
    // Views open the editor on the index's buddy, so the widget must be looked up there.
    const QModelIndex buddy = index.isValid() ? index.model()->buddy(index) : QModelIndex();
    // An editor that was already open may hold changes; noting its value again would make commit()
    // drop them.
    const bool wasOpen = buddy.isValid() && view->indexWidget(buddy);
    const bool editing = openEditor();
    const bool typed = trigger == QAbstractItemView::AnyKeyPressed && event && event->type() == QEvent::KeyPress;
    QWidget* editor = editing && !wasOpen && !typed && buddy.isValid() ? view->indexWidget(buddy) : nullptr;
    if (editor)
    {
        editor->setProperty(SHOWN, valueOf(editor));
    }
    return editing;
}

void CellEditorSnapshot::commit(QWidget* editor, const std::function<void()>& commit)
{
    // The commit may delete the editor, so it is touched afterwards only if it still exists.
    const QPointer<QWidget> written = editor;
    const QVariant shown = editor ? editor->property(SHOWN) : QVariant();
    if (shown.isValid() && valueOf(editor) == shown)
    {
        return;
    }
    commit();
    if (shown.isValid() && written)
    {
        written->setProperty(SHOWN, valueOf(written));
    }
}
