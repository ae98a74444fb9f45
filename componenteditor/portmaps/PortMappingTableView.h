#pragma once

#include <QModelIndexList>
#include <QPoint>
#include <QStringList>
#include <QTableView>

class QMimeData;

// A table of port names that the user drags names from, onto the port map tree or another such
// table. The names travel as plain text joined by ";".
class PortMappingTableView : public QTableView
{
    Q_OBJECT

public:
    explicit PortMappingTableView(QWidget* parent = nullptr);
    ~PortMappingTableView() override = default;

    // The drag data of the selection: the names of column 0 in selection order; the caller owns it.
    QMimeData* createPortDragData() const;

signals:
    void removeItem(const QModelIndex& index);
    void removeItems(const QModelIndexList& indexes);
    void moveItems(const QStringList& portNames, const QModelIndex& targetIndex);
    void makeConnection(const QStringList& physicals, const QStringList& logicals);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

    virtual void startPortDrag();

    // Whether a drag comes from a port name table and carries names.
    static bool isPortNameDrag(const QDropEvent* event);

    QPoint pressPosition() const;
    void setPressPosition(const QPoint& position);

private:
    QPoint pressPosition_;
};
