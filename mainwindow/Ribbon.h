#pragma once

#include <QHash>
#include <QVector>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class RibbonGroup;

// The strip of titled tool groups at the top of the main window. Groups that are wider than
// the window first show smaller buttons; when even the smallest are too wide, the strip scrolls
// horizontally, group by group with two arrow buttons or freely with the mouse wheel.
class Ribbon : public QWidget
{
    Q_OBJECT

public:
    explicit Ribbon(QWidget* parent = nullptr);

    // A new group after the ones added before; the caller fills it with actions.
    RibbonGroup* addGroup(const QString& title);

    // How far a press on "<" or ">" moves the strip: zero or negative, zero or positive.
    int leftScrollDistance() const;
    int rightScrollDistance() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onLeftScrollPressed();
    void onRightScrollPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Gives every group the roomiest buttons with which all visible groups fit the width.
    void fitGroups();
    // The width the visible groups need at the level: measured there before, or estimated.
    int neededWidth(int level, int current) const;
    // The buttons shown in each group, -1 for a hidden group: what the measured widths hold for.
    QVector<int> shownButtons() const;
    int widthAt(int level) const;
    void updateScrollButtons();
    QList<QWidget*> visibleGroups() const;
    int viewLeft() const;
    int viewRight() const;

    QHBoxLayout* mainLayout_;
    QScrollArea* scrollArea_;
    QWidget* groupContainer_;
    QHBoxLayout* groupLayout_;
    QPushButton* leftButton_;
    QPushButton* rightButton_;
    QList<RibbonGroup*> groups_;
    QVector<int> measuredShown_;
    QHash<int, int> measuredWidths_;
};
