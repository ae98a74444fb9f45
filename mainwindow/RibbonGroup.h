#pragma once

#include <QToolBar>

// One titled group of tool buttons on the ribbon, painted with the ribbon's gradients.
class RibbonGroup : public QToolBar
{
    Q_OBJECT

public:
    // Icon sizes from the roomiest to the most compact; a group starts at the first.
    static const QList<int> ICON_SIZES;

    RibbonGroup(const QString& title, QWidget* parent = nullptr);

    QString title() const;

    // Shows the buttons with the icon size of a level of ICON_SIZES.
    void setCompactness(int level);
    int compactness() const;
    // The group's width at another level, as the buttons shown now would take it.
    int widthAt(int level) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    int compactness_ = 0;
};
