#pragma once

#include <QWidget>

// The base of the graphical panes that the component editor shows beside some pages.
class ItemVisualizer : public QWidget
{
    Q_OBJECT

public:
    explicit ItemVisualizer(QWidget* parent = nullptr);
    ~ItemVisualizer() override = default;

signals:
    void displayed();
};
