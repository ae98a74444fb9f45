#include "ScrollingPage.h"

#include <QHBoxLayout>
#include <QScrollArea>

namespace ScrollingPage
{
QWidget* content(QWidget* page)
{
    auto* scrollArea = new QScrollArea(page);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scrollArea);

    auto* inner = new QWidget(scrollArea);
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scrollArea->setWidget(inner);
    return inner;
}
}
