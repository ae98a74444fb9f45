#pragma once

#include <QLabel>

// The bold heading of the summary pages.
class SummaryLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SummaryLabel(const QString& text, QWidget* parent = nullptr);
};
