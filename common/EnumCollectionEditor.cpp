#include "EnumCollectionEditor.h"

#include <QCheckBox>
#include <QVBoxLayout>

EnumCollectionEditor::EnumCollectionEditor(QWidget* parent) : QFrame(parent), layout_(new QVBoxLayout(this))
{
    setFrameStyle(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // It opens over a table, which must not see its clicks.
    setAttribute(Qt::WA_NoMousePropagation);
}

void EnumCollectionEditor::addItem(const QString& text, bool selected)
{
    auto* box = new QCheckBox(text, this);
    box->setChecked(selected);
    boxes_.append(box);
    layout_->addWidget(box);
    setMinimumHeight(sizeHint().height());
}

QStringList EnumCollectionEditor::getSelectedItems() const
{
    QStringList selected;
    for (const QCheckBox* box : boxes_)
    {
        if (box->isChecked())
        {
            selected.append(box->text());
        }
    }
    return selected;
}

void EnumCollectionEditor::keepInsideParent()
{
    const QWidget* parent = parentWidget();
    if (!parent)
    {
        return;
    }
    const QMargins margins = parent->contentsMargins();
    const int usableHeight = parent->height() - margins.top() - margins.bottom();
    if (y() + height() > usableHeight)
    {
        const int newY = parent->height() - margins.bottom() - height();
        if (newY >= 0)
        {
            move(x(), newY);
        }
    }
}

void EnumCollectionEditor::moveEvent(QMoveEvent* event)
{
    QFrame::moveEvent(event);
    keepInsideParent();
}
