/*
 * Declares a group box that owns a table view, a sorting proxy and the property model, and reports
 * edits through one signal.
 */
#pragma once

#include <QGroupBox>
#include <QList>
#include <QSharedPointer>

class ComProperty;
class ComPropertyModel;
class EditableTableView;
class QSortFilterProxyModel;

// The "Properties" table of a COM definition, sortable by any column.
class ComPropertyEditor : public QGroupBox
{
    Q_OBJECT

public:
    explicit ComPropertyEditor(QWidget* parent = nullptr);

    // In model order, not in the sorted order on screen.
    QList<QSharedPointer<ComProperty>> getProperties() const;
    ComPropertyModel* model() const;
    EditableTableView* view() const;

signals:
    void contentChanged();

private:
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    ComPropertyModel* model_;
};
