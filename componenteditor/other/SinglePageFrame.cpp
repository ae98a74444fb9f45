#include "SinglePageFrame.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>

namespace SinglePageFrame
{
QWidget* scrolledContent(QWidget* page)
{
    auto* scrollArea = new QScrollArea(page);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scrollArea);
    auto* content = new QWidget(scrollArea);
    scrollArea->setWidget(content);
    return content;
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
