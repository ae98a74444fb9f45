#pragma once

#include "DefinitionCellDelegate.h"

#include <QSharedPointer>
#include <QStringList>

class ComDefinition;

// The cell editors of the parameter table: the C types of the definition, and the property
// names and transfer types of the COM definition that the API definition refers to.
class ApiFunctionParameterDelegate : public DefinitionCellDelegate
{
    Q_OBJECT

public:
    static const QStringList BUILT_IN_TYPES;

    explicit ApiFunctionParameterDelegate(QObject* parent = nullptr);

    QStringList customTypes() const;
    void setCustomTypes(const QStringList& types);
    // Null when the reference names no COM definition.
    void setComDefinition(QSharedPointer<const ComDefinition> comDefinition);

    // The built-in and custom types sorted by character codes, each once.
    QStringList typeList() const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    QStringList sourceItems() const;
    QStringList transferTypeItems() const;

    QStringList customTypes_;
    QSharedPointer<const ComDefinition> comDefinition_;
};
