/*
 * Declares a table model whose rows are the elements of one shared list of file builders and whose
 * columns are the enumerators of Column. The model keeps shared pointers to that list, to a
 * parameter finder and to an expression formatter, so all three live at least as long as it does.
 * Views read and edit through the index-based overrides, while the two slots take requests to add
 * or remove a row.
 */
#pragma once

#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <QList>
#include <QSharedPointer>

class ExpressionFormatter;
class ExpressionParser;
class FileBuilder;
class ParameterFinder;

// The default build commands of a file set or an instantiation, one row per file type, edited in
// the host's own list.
class FileBuildersModel : public ReferencingTableModel, public ParameterizableTable
{
    Q_OBJECT

public:
    // Numbering starts at 0, so REPLACE_DEFAULT is 3 and COLUMN_COUNT comes out as 4. A new column
    // has to stand before COLUMN_COUNT to be counted.
    enum Column { FILE_TYPE = 0, COMMAND, FLAGS, REPLACE_DEFAULT, COLUMN_COUNT };

    FileBuildersModel(QSharedPointer<QList<QSharedPointer<FileBuilder>>> fileBuilders,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, QObject* parent = nullptr);
    ~FileBuildersModel() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    int getAllReferencesToIdInItemOnRow(const int& row, const QString& valueID) const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);

signals:
    void contentChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);

protected:
    bool isValidExpressionColumn(const QModelIndex& index) const override;
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override;
    bool validateIndex(const QModelIndex& index) const override;

private:
    bool isValidRow(const QModelIndex& index) const;

    // Points to the owner's list rather than a copy, so other holders see rows change.
    QSharedPointer<QList<QSharedPointer<FileBuilder>>> fileBuilders_;
    QSharedPointer<ParameterFinder> parameterFinder_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
};
