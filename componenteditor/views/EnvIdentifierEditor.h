/*
 * Wraps a table, a sort proxy and a model in a group box and reports edits and messages by
 * signals.
 */
#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class EditableTableView;
class EnvIdentifiersModel;
class QSortFilterProxyModel;
class View;

// The table of a view's environment identifiers.
class EnvIdentifierEditor : public QGroupBox
{
    Q_OBJECT

public:
    EnvIdentifierEditor(QSharedPointer<View> view, QWidget* parent = nullptr);
    ~EnvIdentifierEditor() override = default;

    void refresh();

    EditableTableView* view() const;

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);

private:
    // These three objects are children of the editor, which deletes them with itself.
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    EnvIdentifiersModel* model_;
};
