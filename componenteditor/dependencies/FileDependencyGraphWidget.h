#pragma once

#include <QWidget>

class FileDependencyGraphView;
class QLabel;
class QScrollBar;

// The dependency graph view with the scroll bar of its arrow columns below the "Dependencies"
// column and a line for its warnings beside it.
class FileDependencyGraphWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileDependencyGraphWidget(QWidget* parent = nullptr);

    FileDependencyGraphView* getView() const;
    QScrollBar* getScrollBar() const;
    QLabel* getWarningLabel() const;

public slots:
    void onGraphColumnScrollMaximumChanged(int count);
    void onDependencyColumnPositionChanged(int width);
    void showWarningMessage(QString message);

private:
    FileDependencyGraphView* view_;
    QScrollBar* scrollBar_;
    QLabel* warningLabel_;
};
