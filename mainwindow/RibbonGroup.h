#pragma once

#include <QToolBar>

// One titled group of tool buttons on the ribbon, painted with the ribbon's gradients.
class RibbonGroup : public QToolBar
{
    Q_OBJECT

public:
    RibbonGroup(const QString& title, QWidget* parent = nullptr);

    QString title() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};
