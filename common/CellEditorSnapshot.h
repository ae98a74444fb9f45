#pragma once

#include <QAbstractItemView>

#include <functional>

class QEvent;
class QWidget;

// What a cell's editor showed when its view opened it. A delegate writes its editor's value
// back whatever the user did there, and an editor may not show the stored value as it stands (a
// word that no item of a combo box holds, a number written otherwise): an editor left as it was
// opened writes nothing, so the cell, and the document, stay as they were. The value is the
// editor's user property; an editor without one writes as its delegate says.
class CellEditorSnapshot
{
public:
    // Opens the cell's editor through openEditor (the view's own edit) and notes what the editor
    // shows, unless a typed key opened it: the editor has taken that key already.
    static bool edit(QAbstractItemView* view, const QModelIndex& index, QAbstractItemView::EditTrigger trigger,
        const QEvent* event, const std::function<bool()>& openEditor);

    // Writes the editor's value through commit (the view's own commitData) unless the editor
    // still shows what it showed when opened or last written.
    static void commit(QWidget* editor, const std::function<void()>& commit);
};
