#pragma once

#include <docmodel/component/MemoryMap.h>
#include <expressions/editors/ParameterizableTable.h>

#include <QAbstractItemModel>
#include <QList>
#include <QMetaType>
#include <QModelIndexList>
#include <QSharedPointer>
#include <QStringList>

class Component;
class ExpressionFormatter;
class ExpressionParser;
class MemoryMapValidator;
class MemoryRemap;
class ParameterFinder;

// The memory maps of a component as a tree: a row per map and, under it, a row per remap of the
// map. Edits the component's own objects in place and keeps the parameter reference counts of
// whatever enters or leaves the component.
class MemoryMapsModel : public QAbstractItemModel, public ParameterizableTable
{
    Q_OBJECT

public:
    enum Column
    {
        NAME = 0,
        REMAP_STATE,
        ADDRESS_UNIT_BITS,
        SLAVE_BINDING,
        IS_PRESENT,
        DESCRIPTION,
        COLUMN_COUNT
    };

    MemoryMapsModel(QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<MemoryMapValidator> memoryMapValidator, QObject* parent = nullptr);
    ~MemoryMapsModel() override = default;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // An invalid value, as the clear action writes, also releases the references of what it
    // clears.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;

    static QString memoryMapMimeType();
    static QString memoryRemapMimeType();

public slots:
    virtual void onAddItem(const QModelIndex& index);
    virtual void onRemoveItem(const QModelIndex& index);
    virtual void onAddMemoryRemap(const QModelIndex& index);
    void onCopyRows(const QModelIndexList& indexList);
    void onPasteRows(const QModelIndex& index);

signals:
    void contentChanged();
    void graphicsChanged();
    void memoryMapAdded(int index);
    void memoryMapRemoved(int index);
    void aubChangedOnRow(int memoryMapIndex);
    void memoryRemapAdded(int index, QSharedPointer<MemoryMap> parentMemoryMap);
    void memoryRemapRemoved(int index, QSharedPointer<MemoryMap> parentMemoryMap);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

protected:
    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

private:
    // The map whose object the index carries; null for a remap row.
    QSharedPointer<MemoryMap> memoryMapOf(const QModelIndex& index) const;
    // The remap whose object the index carries; null for a map row.
    QSharedPointer<MemoryRemap> memoryRemapOf(const QModelIndex& index) const;
    QSharedPointer<MemoryRemap> getIndexedMemoryRemap(const QModelIndex& parentMemoryMapIndex, int row) const;
    QSharedPointer<MemoryMap> getParentMemoryMap(QSharedPointer<MemoryRemap> memoryRemap) const;
    bool isIndexInRange(const QModelIndex& index) const;
    QVariant valueForIndex(const QModelIndex& index) const;
    bool isEditable(const QModelIndex& index) const;
    QStringList boundInterfaces(const QModelIndex& index) const;

    void pasteMemoryMap(QSharedPointer<MemoryMap> pasted);
    void pasteMemoryRemap(QSharedPointer<MemoryRemap> pasted, const QModelIndex& targetIndex);

    // Every text of the map that holds references: its blocks, its remaps' blocks and the
    // presence of the map and of each remap.
    static QStringList referencingTextsOf(QSharedPointer<MemoryMap> memoryMap);
    static QStringList referencingTextsOf(QSharedPointer<MemoryRemap> memoryRemap);
    void reportReferences(const QStringList& expressions, bool entering);

    QSharedPointer<Component> component_;
    QSharedPointer<QList<QSharedPointer<MemoryMap>>> memoryMaps_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<MemoryMapValidator> memoryMapValidator_;
};

Q_DECLARE_METATYPE(QSharedPointer<MemoryMapBase>)
