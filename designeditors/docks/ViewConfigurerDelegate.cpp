/*
 * Lets the user pick the view of an instance in the tree. createEditor fills a selector with the
 * view names of the component whose VLNV stands in the same row, setEditorData selects the view
 * the cell shows, and setModelData writes the choice back. The placeholder for a missing view
 * becomes an empty selection on the way in and is restored on the way out.
 */
#include "ViewConfigurerDelegate.h"

#include "ViewConfigurer.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QPainter>

namespace
{
const int VLNV_COLUMN = 0;
const int VIEW_COLUMN = 2;
}

ViewConfigurerDelegate::ViewConfigurerDelegate(LibraryInterface* library, QObject* parent)
    : QStyledItemDelegate(parent),
      library_(library)
{
}

QWidget* ViewConfigurerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
    const QModelIndex& index) const
{
    // Without an editor the other columns stay read-only, even on an item flagged as editable.
    if (index.column() != VIEW_COLUMN)
    {
        return nullptr;
    }
    auto* selector = new ReferenceSelector(parent);
    const QString vlnvText = index.sibling(index.row(), VLNV_COLUMN).data().toString();
    // A full VLNV has four parts and so three colons, as in vendor:library:name:version. With
    // other text, or no library, the selector still opens but is given no views.
    if (vlnvText.count(QLatin1Char(':')) == 3 && library_)
    {
        const QSharedPointer<const Component> component =
            library_->getModelReadOnly(VLNV(VLNV::COMPONENT, vlnvText, QStringLiteral(":")))
                .dynamicCast<const Component>();
        // The cast gives null for a model that is not a component.
        if (component)
        {
            selector->refresh(component->getViewNames());
        }
    }
    return selector;
}

void ViewConfigurerDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* selector = qobject_cast<ReferenceSelector*>(editor);
    if (index.column() != VIEW_COLUMN || !selector)
    {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    QString view = index.data(Qt::DisplayRole).toString();
    // The placeholder is no view name, so it must not be looked up among the selector's items.
    if (view == ViewConfigurer::noViewText())
    {
        view.clear();
    }
    selector->selectItem(view);
}

void ViewConfigurerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* selector = qobject_cast<ReferenceSelector*>(editor);
    if (index.column() != VIEW_COLUMN || !selector)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString view = selector->currentText();
    model->setData(index, view.isEmpty() ? ViewConfigurer::noViewText() : view, Qt::EditRole);
}

void ViewConfigurerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    // The view paints its cells with one painter, so the pen is put back for the next cell.
    const QPen oldPen = painter->pen();
    painter->setPen(QPen(Qt::lightGray, 1));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->setPen(oldPen);
}

QSize ViewConfigurerDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(size.height() + 5);
    return size;
}
