#include "PropertyPageDialog.h"

#include "PropertyPageView.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

PropertyPageDialog::PropertyPageDialog(const QSize& listIconSize, ViewMode viewMode, ApplyMode applyMode,
    QWidget* parent)
    : QDialog(parent),
      contentsView_(new QListWidget(this)),
      pagesView_(new QStackedWidget(this)),
      okButton_(new QPushButton(tr("OK"), this)),
      viewMode_(viewMode),
      applyMode_(applyMode)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    contentsView_->setIconSize(listIconSize);
    if (viewMode_ == VIEW_ICONS)
    {
        contentsView_->setViewMode(QListView::IconMode);
        contentsView_->setMovement(QListView::Static);
        contentsView_->setUniformItemSizes(true);
        contentsView_->setSelectionRectVisible(true);
        contentsView_->setWrapping(false);
        contentsView_->setSpacing(10);
        contentsView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        contentsView_->setFlow(QListView::TopToBottom);
    }
    else
    {
        contentsView_->setViewMode(QListView::ListMode);
    }

    auto* separator = new QGroupBox(this);
    separator->setFlat(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(okButton_, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(contentsView_, 0, 0, 2, 1);
    layout->addWidget(pagesView_, 0, 1);
    layout->addWidget(separator, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);

    connect(buttons, &QDialogButtonBox::accepted, this, &PropertyPageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PropertyPageDialog::reject);
    connect(contentsView_, &QListWidget::currentItemChanged, this, &PropertyPageDialog::changePage);
}

void PropertyPageDialog::addPage(const QIcon& icon, const QString& text, PropertyPageView* page)
{
    auto* item = new QListWidgetItem(icon, text, contentsView_);
    if (viewMode_ == VIEW_ICONS)
    {
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QFont font = item->font();
    font.setPixelSize(11);
    item->setFont(font);

    pagesView_->addWidget(page);
    contentsView_->setCurrentRow(0);
    connect(page, &PropertyPageView::contentChanged, this, &PropertyPageDialog::onContentChanged);
}

void PropertyPageDialog::finalizePages()
{
    const int width = contentsView_->sizeHintForColumn(0);
    if (viewMode_ == VIEW_ICONS)
    {
        const int height = contentsView_->fontMetrics().height() + contentsView_->iconSize().height();
        for (int row = 0; row < contentsView_->count(); ++row)
        {
            contentsView_->item(row)->setSizeHint(QSize(width + 40, height + 4));
        }
        contentsView_->setFixedHeight(contentsView_->count() * (height + 14) + 10);
        contentsView_->setFixedWidth(width + 40);
    }
    else
    {
        contentsView_->setFixedWidth(width + 30);
    }
}

QListWidget* PropertyPageDialog::pageList() const
{
    return contentsView_;
}

QPushButton* PropertyPageDialog::okButton() const
{
    return okButton_;
}

PropertyPageView* PropertyPageDialog::pageAt(int row) const
{
    return qobject_cast<PropertyPageView*>(pagesView_->widget(row));
}

void PropertyPageDialog::changePage(QListWidgetItem* current, QListWidgetItem* previous)
{
    if (previous)
    {
        PropertyPageView* previousPage = pageAt(contentsView_->row(previous));
        if (previousPage && !previousPage->onPageChange())
        {
            // Going back must not ask the page once more.
            const QSignalBlocker blocker(contentsView_);
            contentsView_->setCurrentItem(previous);
            return;
        }
    }
    QListWidgetItem* shown = current ? current : previous;
    if (!shown)
    {
        return;
    }
    const int row = contentsView_->row(shown);
    pagesView_->setCurrentIndex(row);
    PropertyPageView* page = pageAt(row);
    okButton_->setEnabled(page && page->prevalidate());
}

void PropertyPageDialog::accept()
{
    if (applyMode_ == APPLY_CURRENT)
    {
        auto* page = qobject_cast<PropertyPageView*>(pagesView_->currentWidget());
        if (page && page->validate())
        {
            QDialog::accept();
            page->apply();
        }
        return;
    }
    for (int row = 0; row < pagesView_->count(); ++row)
    {
        if (pageAt(row) && !pageAt(row)->validate())
        {
            return;
        }
    }
    QDialog::accept();
    for (int row = 0; row < pagesView_->count(); ++row)
    {
        if (pageAt(row))
        {
            pageAt(row)->apply();
        }
    }
}

void PropertyPageDialog::onContentChanged()
{
    auto* page = qobject_cast<PropertyPageView*>(pagesView_->currentWidget());
    okButton_->setEnabled(page && page->prevalidate());
}
