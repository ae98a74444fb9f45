#pragma once

class QWidget;

// The frame of the element pages that scroll: a frameless scroll area fills the page.
namespace ScrollingPage
{
// The widget inside the scroll area, expanding both ways, for the caller to lay out.
QWidget* content(QWidget* page);
}
