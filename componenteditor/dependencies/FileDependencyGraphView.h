#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QTreeView>

class FileDependency;
class FileDependencyItem;
class FileDependencyModel;
class FileDependencySortFilter;
class QMenu;

// The file dependency tree with every dependency record drawn as a vertical arrow between the
// rows of its two files in the "Dependencies" column. Records are selected and edited there,
// drawn by hand from the "#" column, and files outside the component get locations.
class FileDependencyGraphView : public QTreeView
{
    Q_OBJECT

public:
    explicit FileDependencyGraphView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    int getFilters() const;
    // Filters rows and arrows anew and rebuilds the arrow columns.
    void setFilters(int filters);
    FileDependencySortFilter* getFilterModel() const;

    FileDependency* getSelectedDependency() const;
    int getGraphColumnCount() const;
    int getVisibleColumnCount() const;
    // The record whose arrow is at the point of the viewport, or none.
    FileDependency* findDependencyAt(const QPoint& point) const;

    // The location menu of a file row outside the component's folders (an index of the view),
    // or none for any other row; the caller owns it.
    QMenu* createLocationMenu(const QModelIndex& index);
    // The menu of the selected manual record, or none; the caller owns it.
    QMenu* createDependencyMenu();

    using QTreeView::edit;

public slots:
    void setGraphColumnScrollIndex(int index);
    void reset() override;

signals:
    void selectionChanged(FileDependency* dependency);
    void graphColumnScollMaximumChanged(int maximum);
    void dependencyColumnPositionChanged(int pos);
    void warningMessage(QString msg);
    void dependencyChanged(FileDependency* dependency);

protected:
    // An editor left as it was opened writes nothing back (CellEditorSnapshot).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;

protected slots:
    void commitData(QWidget* editor) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private slots:
    void onDependencyAdded(FileDependency* dependency, bool immediateRepaint);
    void onDependencyAdded(FileDependency* dependency);
    void onDependencyChanged(FileDependency* dependency);
    void onDependencyRemoved(FileDependency* dependency);
    void onDependenciesReset();
    void onSectionResized();
    void onAddLocation();
    void onLocationReset();
    void onMenuReverse();
    void onMenuBidirectional();
    void onMenuLock();
    void onMenuDelete();

private:
    struct GraphEntry
    {
        FileDependency* dependency = nullptr;
        int y1 = 0;
        int y2 = 0;
    };
    using GraphColumn = QList<GraphEntry>;

    bool isDependencyVisible(const FileDependency* dependency) const;
    bool isDrawn(const FileDependency* dependency) const;
    // The rectangle of the row that shows the file: its own, or its parent's when it is hidden.
    QRect fileRowRect(const QString& path) const;
    bool findEndpoints(const FileDependency* dependency, int& y1, int& y2) const;
    int columnCentre(int column) const;
    int dependencyColumnLeft() const;
    void repaintDependency(const FileDependency* dependency);
    void drawArrow(QPainter& painter, int x, int y1, int y2, bool bidirectional) const;
    void drawSummaryLines(QPainter& painter) const;

    FileDependencyItem* itemAt(const QPoint& position) const;
    FileDependencyItem* itemOf(const QPersistentModelIndex& sourceIndex) const;
    int rowCentre(const QPersistentModelIndex& sourceIndex) const;
    void selectDependency(FileDependency* dependency);
    void clearSelectedDependency();
    void removeSelectedDependency();
    void handleDrawingClick(const QPoint& position);
    void completeDrawing(FileDependencyItem* start, FileDependencyItem* end);
    void cancelDrawing();
    void expandQuietly(const QModelIndex& index);

    FileDependencySortFilter* filter_;
    FileDependencyModel* model_ = nullptr;
    QList<GraphColumn> columns_;
    int visibleColumnCount_ = 0;
    int scrollIndex_ = 0;
    FileDependency* selected_ = nullptr;
    bool drawing_ = false;
    int filters_;
    QPersistentModelIndex startRow_;
    QPersistentModelIndex endRow_;
    QPersistentModelIndex targetRow_;
    bool continue_ = false;
};
