/*
 * Lets the user edit the target VLNV in column 1 of the save tree. For one edit the view calls
 * createEditor, setEditorData and, on commit, setModelData. Between them the cell keeps the VLNV
 * only as colon-separated text, which carries no document type, so the type is looked up in the
 * library whenever an editor is made or filled.
 */
#include "SaveHierarchyDelegate.h"

#include <common/VLNVEditor.h>
#include <docmodel/common/LibraryInterface.h>

#include <QColor>

namespace
{
const QString SEPARATOR = QStringLiteral(":");
}

SaveHierarchyDelegate::SaveHierarchyDelegate(QObject* parent, LibraryInterface* library)
    : QStyledItemDelegate(parent), library_(library)
{
}

QWidget* SaveHierarchyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
    const QModelIndex& index) const
{
    if (index.column() != 1)
    {
        // With no editor the view leaves the cell alone, which keeps column 0 read-only.
        return nullptr;
    }

    // Lookups ignore the type, but only a known one makes the identifier valid to ask with.
    const VLNV present(VLNV::COMPONENT, index.sibling(index.row(), 0).data().toString(), SEPARATOR);
    auto editor = new VLNVEditor(library_->getDocumentType(present), library_, parent->window(), parent);
    editor->setTitle(tr("Enter new VLNV"));
    editor->setFlat(false);
    editor->setFixedHeight(editor->sizeHint().height());
    // The editor lies over the cell, whose old text would show through without a filled
    // background.
    editor->setAutoFillBackground(true);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("whiteSmoke")));
    editor->setPalette(palette);
    return editor;
}

void SaveHierarchyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto vlnvEditor = qobject_cast<VLNVEditor*>(editor);
    if (!vlnvEditor)
    {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    VLNV target(VLNV::COMPONENT, index.data().toString(), SEPARATOR);
    target.setType(library_->getDocumentType(target));
    vlnvEditor->setVLNV(target);
}

void SaveHierarchyDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto vlnvEditor = qobject_cast<VLNVEditor*>(editor);
    if (!vlnvEditor)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const VLNV target = vlnvEditor->getVLNV();
    model->setData(index, target.toString(SEPARATOR));
    const bool unusable = !target.isValid() || library_->contains(target);
    // Set on every commit, so a VLNV corrected after a red one turns black again. The text is
    // stored either way; contains() is asked only about a valid VLNV.
    model->setData(index, QColor(unusable ? Qt::red : Qt::black), Qt::ForegroundRole);
}

QSize SaveHierarchyDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(size.height() + 5);
    return size;
}
