#pragma once

class QWidget;

// What the pages of one element set up alike.
namespace SinglePageFrame
{
// A frameless scroll area filling the page without margins; the returned widget inside it
// takes the page's own layout.
QWidget* scrolledContent(QWidget* page);
}
