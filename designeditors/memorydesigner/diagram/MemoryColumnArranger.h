#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVector>

class GraphicsColumnLayout;
class MemoryColumn;

// Creates the columns of the memory diagram, finds them by name and widens the memory map
// columns together.
class MemoryColumnArranger
{
public:
    MemoryColumnArranger(int addressSpaceColumnWidth, int memoryMapColumnWidth,
        QSharedPointer<GraphicsColumnLayout> layout);

    QVector<MemoryColumn*> getMemoryColumns() const;
    QVector<MemoryColumn*> getAddressSpaceColumns() const;
    // Also the overlap columns: their names contain "Memory Map" too.
    QVector<MemoryColumn*> getMemoryMapColumns() const;
    QVector<MemoryColumn*> getMemoryMapOverlapColumns() const;
    // Ignoring case.
    QVector<MemoryColumn*> getColumnsContaining(const QString& text) const;
    // Exact and case-sensitive.
    MemoryColumn* findColumnByName(const QString& name) const;

    // A new leftmost address space column.
    MemoryColumn* createAddressSpaceColumn();
    // The memory map column and its first overlap column, right of the others.
    void createMemoryMapColumn();
    MemoryColumn* createMemoryMapOverlapColumn();

    void changeMemoryMapColumnWidth(qreal delta);

    int getAddressSpaceColumnWidth() const;
    int getMemoryMapColumnWidth() const;
    void setMemoryMapColumnWidth(int width);

    QSharedPointer<GraphicsColumnLayout> getColumnLayout() const;
    void setColumnLayout(QSharedPointer<GraphicsColumnLayout> layout);

private:
    MemoryColumn* createColumn(const QString& name, int width, qreal x);
    qreal totalBoundingWidth() const;

    int addressSpaceColumnWidth_;
    int memoryMapColumnWidth_;
    QSharedPointer<GraphicsColumnLayout> layout_;
};
