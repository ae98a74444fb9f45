#include "SummaryLabel.h"

SummaryLabel::SummaryLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    QFont boldFont = font();
    boldFont.setWeight(75);
    setFont(boldFont);
}
