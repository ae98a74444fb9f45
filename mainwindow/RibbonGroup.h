#pragma once

#include <QStringList>
#include <QToolBar>

// One titled group of tool buttons on the ribbon, painted with the ribbon's gradients. When the
// ribbon is short of room the group gets more compact: smaller icons, narrower margins and a
// title in a smaller font, in two lines where it has a blank and is wider than the buttons.
class RibbonGroup : public QToolBar
{
    Q_OBJECT

public:
    // Icon sizes from the roomiest level to the most compact; a group starts at the first.
    static const QList<int> ICON_SIZES;
    // Every group is as high as the ribbon, its title band along the bottom.
    static const int HEIGHT = 78;

    RibbonGroup(const QString& title, QWidget* parent = nullptr);

    QString title() const;

    // Shows the group at a level of ICON_SIZES.
    void setCompactness(int level);
    int compactness() const;
    // The group's width at another level, as the buttons shown now would take it.
    int widthAt(int level) const;
    // The buttons shown now.
    int buttonCount() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont(int level) const;
    // The title's lines at a level, and the width they need with their padding.
    QStringList titleLines(int level) const;
    int titleWidth(int level) const;
    int bandHeight(int level) const;

    void applyMargins(int level);

    QString title_;
    int compactness_ = 0;
};
