#pragma once

#include <expressions/editors/ExpressionDelegate.h>

// The cell editors of the ports table: the direction and type choosers, the tag list and the
// ad-hoc check box drawn in the middle of its cell.
class PortsDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    PortsDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        QObject* parent = nullptr);
    ~PortsDelegate() override = default;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The type names offered in the type column, sorted ignoring case.
    static QStringList typeNames();

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
    bool columnAcceptsExpression(int column) const override;
    int descriptionColumn() const override;

private:
    QRect checkBoxRect(const QStyleOptionViewItem& option) const;
    // Every tag of the table, each once.
    static QStringList tagsInUse(const QModelIndex& index);

    bool checkBoxPressed_ = false;
    Qt::CheckState pressedState_ = Qt::Unchecked;
};
