#pragma once

// Parameters in a plain list with the finder, parser and formatter over them, the chain of
// memory validators, and small builders of memory elements, for the tests of the memory tables.

#include "expressions/editors/EditorFixture.h"

#include <docmodel/common/Choice.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockValidator.h>
#include <docmodel/component/EnumeratedValueValidator.h>
#include <docmodel/component/FieldValidator.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterValidator.h>

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>

struct MemoryFixture : EditorFixture
{
    QSharedPointer<QList<QSharedPointer<Choice>>> choices{new QList<QSharedPointer<Choice>>()};
    QSharedPointer<ParameterValidator2014> parameterValidator{new ParameterValidator2014(parser, choices)};
    QSharedPointer<EnumeratedValueValidator> enumeratedValueValidator{new EnumeratedValueValidator(parser)};
    QSharedPointer<FieldValidator> fieldValidator{
        new FieldValidator(parser, enumeratedValueValidator, parameterValidator)};
    QSharedPointer<RegisterValidator> registerValidator{
        new RegisterValidator(parser, fieldValidator, parameterValidator)};
    QSharedPointer<AddressBlockValidator> blockValidator{
        new AddressBlockValidator(parser, registerValidator, parameterValidator)};
};

// A memory block of a kind the tables do not edit: none comes from a file, the document model
// keeps banks apart from the block list.
class OtherMemoryBlock : public MemoryBlockBase
{
public:
    using MemoryBlockBase::MemoryBlockBase;
    QSharedPointer<MemoryBlockBase> clone() const override
    {
        return QSharedPointer<MemoryBlockBase>(new OtherMemoryBlock(*this));
    }
};

inline QSharedPointer<AddressBlock> makeBlock(const QString& name, const QString& base, const QString& range,
    const QString& width = QStringLiteral("32"))
{
    QSharedPointer<AddressBlock> block(new AddressBlock(name, base));
    block->setRange(range);
    block->setWidth(width);
    return block;
}

inline QSharedPointer<Register> makeRegister(const QString& name, const QString& offset,
    const QString& size = QStringLiteral("32"), const QString& dimension = QString())
{
    QSharedPointer<Register> newRegister(new Register(name, offset, size));
    newRegister->setDimension(dimension);
    return newRegister;
}

inline QSharedPointer<Field> makeField(const QString& name, const QString& offset, const QString& width)
{
    QSharedPointer<Field> field(new Field(name));
    field->setBitOffset(offset);
    field->setBitWidth(width);
    return field;
}

// The order in which a table model's signals arrive, each by a short name: "insert" and
// "inserted" (first and last row), "remove" (row and row count) and "removed" for the row
// brackets, "data" and "header" with the cell or section, "graphics", "content", "added" and
// "removed row" with the row, "+" and "-" with the id of a reference signal.
class SignalLog
{
public:
    template <typename Model>
    explicit SignalLog(Model* model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted,
            [this](const QModelIndex&, int first, int last) {
                events_ << QStringLiteral("insert %1-%2").arg(first).arg(last);
            });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            events_ << QStringLiteral("inserted %1-%2").arg(first).arg(last);
        });
        // The row count at the start of a removal tells whether the element is still in the list.
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
            [this, model](const QModelIndex&, int first, int) {
                events_ << QStringLiteral("remove %1 of %2").arg(first).arg(model->rowCount());
            });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int) {
            events_ << QStringLiteral("removed %1").arg(first);
        });
        QObject::connect(model, &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& from, const QModelIndex&, const QVector<int>&) {
                events_ << QStringLiteral("data %1,%2").arg(from.row()).arg(from.column());
            });
        QObject::connect(model, &QAbstractItemModel::headerDataChanged,
            [this](Qt::Orientation orientation, int first, int) {
                events_ << QStringLiteral("header %1 %2").arg(orientation == Qt::Vertical ? "v" : "h").arg(first);
            });
        QObject::connect(model, &Model::contentChanged, [this]() { events_ << QStringLiteral("content"); });
    }

    template <typename Model>
    void watchGraphics(Model* model)
    {
        QObject::connect(model, &Model::graphicsChanged, [this]() { events_ << QStringLiteral("graphics"); });
    }

    template <typename Model, typename Signal>
    void watchRows(Model* model, Signal added, Signal removed)
    {
        QObject::connect(model, added, [this](int row) { events_ << QStringLiteral("added %1").arg(row); });
        QObject::connect(model, removed, [this](int row) { events_ << QStringLiteral("removed row %1").arg(row); });
    }

    template <typename Model>
    void watchReferences(Model* model)
    {
        QObject::connect(model, &Model::increaseReferences, [this](const QString& id) { events_ << "+" + id; });
        QObject::connect(model, &Model::decreaseReferences, [this](const QString& id) { events_ << "-" + id; });
    }

    QStringList takeEvents()
    {
        const QStringList events = events_;
        events_.clear();
        return events;
    }

private:
    QStringList events_;
};
