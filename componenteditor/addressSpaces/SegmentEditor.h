/*
 * Declares the box around the segments table. It keeps only the view and the model; the address
 * space itself is reached through the model.
 */
#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class AddressSpace;
class Component;
class EditableTableView;
class ExpressionFormatter;
class ExpressionParser;
class ParameterFinder;
class Segment;
class SegmentsModel;

// The "Segments" box of an address space's page.
class SegmentEditor : public QGroupBox
{
    Q_OBJECT

public:
    SegmentEditor(QSharedPointer<AddressSpace> addrSpace, QSharedPointer<Component> component,
        const QString& componentPath, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QWidget* parent = nullptr);
    ~SegmentEditor() override = default;

    // Repaints and sorts by offset again.
    void refresh();

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void segmentAdded(QSharedPointer<Segment> segment);
    // Carries just the name, and is sent while the segment is still in the list.
    void segmentRemoved(const QString& segmentName);
    // Sent for each edit of a name cell, even if both names are equal.
    void segmentRenamed(const QString& oldName, const QString& newName);
    // Sent for a new offset, range or presence, but not for a name or description.
    void segmentChanged(QSharedPointer<Segment> segment);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private:
    // Both are created with the box as parent, so Qt deletes them with it.
    EditableTableView* view_;
    SegmentsModel* model_;
};
