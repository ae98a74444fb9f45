#pragma once

#include <expressions/editors/ExpressionDelegate.h>

#include <QStringList>

// The cell editors of the memory maps summary: a line edit for names, a selector of the
// component's remap states, digits only for the address unit bits, and expression editors for
// the presence.
class MemoryMapsDelegate : public ExpressionDelegate
{
    Q_OBJECT

public:
    MemoryMapsDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
        const QStringList& remapStateNames, QObject* parent = nullptr);
    ~MemoryMapsDelegate() override = default;

    void setRemapStateNames(const QStringList& remapStateNames);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The address unit bits are stored as a number; a text left as it was opened, such as an
    // expression read from a file, is kept as it stands.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool columnAcceptsExpression(int column) const override;
    int descriptionColumn() const override;

private slots:
    void commitAndCloseEditor();

private:
    QStringList remapStateNames_;
};
