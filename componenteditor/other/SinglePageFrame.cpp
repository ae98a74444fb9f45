#include "SinglePageFrame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>

namespace
{
QWidget* contentOfScrollArea(QWidget* page, bool expanding)
{
    auto* scrollArea = new QScrollArea(page);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scrollArea);
    auto* content = new QWidget(scrollArea);
    if (expanding)
    {
        content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    scrollArea->setWidget(content);
    return content;
}
}

namespace SinglePageFrame
{
QWidget* scrolledContent(QWidget* page)
{
    return contentOfScrollArea(page, false);
}

QWidget* expandingScrolledContent(QWidget* page)
{
    return contentOfScrollArea(page, true);
}

QWidget* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget->inherits("MainWindow"))
        {
            return widget;
        }
    }
    return nullptr;
}
}
