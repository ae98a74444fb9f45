#pragma once

#include <definitioneditors/DefinitionCellDelegate.h>

#include <QList>
#include <QSharedPointer>

class ComProperty;

// The cell editors of the property value table: the name is one of the optional allowed
// properties, the value free text.
class PropertyValueDelegate : public DefinitionCellDelegate
{
    Q_OBJECT

public:
    explicit PropertyValueDelegate(QObject* parent = nullptr);
    ~PropertyValueDelegate() override = default;

    void setAllowedProperties(const QList<QSharedPointer<ComProperty>>& properties);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    QList<QSharedPointer<ComProperty>> allowedProperties_;
};
