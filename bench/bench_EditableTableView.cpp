// Pasting 10,000 x 5 cells and importing a 10,000-row CSV file through the editable table view,
// against a plain setData loop writing the same cells. Run by hand: ./bench_EditableTableView
#include <common/EditableTableView.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace
{
const int rows = 10000;
const int columns = 5;

// A plain table that appends a row on addItem, as the page models do.
class Table : public QAbstractTableModel
{
public:
    // Each row is created with its full number of empty cells, so any valid index can be read and
    // written directly.
    explicit Table(int rowCount) : cells_(rowCount, QVector<QString>(columns)) {}
    int rowCount(const QModelIndex& = {}) const override { return cells_.size(); }
    int columnCount(const QModelIndex& = {}) const override { return columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(cells_[index.row()][index.column()]) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex&) const override
    {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int) override
    {
        cells_[index.row()][index.column()] = value.toString();
        // One signal for each cell written, so a model or view attached to the table has to react
        // to every single cell. The plain loop has no such listener.
        emit dataChanged(index, index);
        return true;
    }
    void append()
    {
        // The first and last new row are both the current row count, which means one row at the
        // end. The cells must change between the two calls for attached views to stay in step.
        beginInsertRows(QModelIndex(), cells_.size(), cells_.size());
        cells_.append(QVector<QString>(columns));
        endInsertRows();
    }

private:
    QVector<QVector<QString>> cells_;
};

QString cellText(int row, int column)
{
    // Column 0 stays empty so that unique naming does not dominate the paste.
    return column == 0 ? QString() : QStringLiteral("value_%1_%2").arg(row).arg(column);
}

// The lower bound for the other two: no view and no proxy. Making the cell texts is part of the
// measured time here, whereas paste() prepares its text beforehand.
qint64 plainLoop()
{
    Table table(rows);
    QElapsedTimer timer;
    timer.start();
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            table.setData(table.index(row, column), cellText(row, column), Qt::EditRole);
        }
    }
    return timer.elapsed();
}

qint64 paste()
{
    Table table(rows);
    QSortFilterProxyModel proxy;
    // No sort column is set, so the proxy keeps the table's order, yet every index and every
    // change still has to be mapped through it.
    proxy.setSourceModel(&table);
    EditableTableView view;
    view.setModel(&proxy);
    QString text;
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            // Tabs part the cells and a line feed ends the row. As column 0 is empty, the first
            // line starts with a tab, followed by value_0_1.
            text += cellText(row, column) + (column + 1 < columns ? QLatin1Char('\t') : QLatin1Char('\n'));
        }
    }
    QApplication::clipboard()->setText(text);
    view.selectionModel()->select(proxy.index(0, 0), QItemSelectionModel::ClearAndSelect);
    view.setCurrentIndex(proxy.index(0, 0));
    QElapsedTimer timer;
    timer.start();
    // The slot is called by its name, which is looked up only at run time: renaming it does not
    // break the build. The view lives in this thread, so the call returns after the paste is done
    // and the timer covers all of it.
    QMetaObject::invokeMethod(&view, "onPasteAction");
    return timer.elapsed();
}

qint64 import(const QString& path)
{
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QTextStream stream(&file);
        stream << "A;B;C;D;E;\n";
        for (int row = 0; row < rows; ++row)
        {
            for (int column = 0; column < columns; ++column)
            {
                stream << cellText(row, column) << ';';
            }
            stream << '\n';
        }
    }
    Table table(0);
    EditableTableView view;
    view.setModel(&table);
    // The table starts without rows, and this connection is what lets it grow: each addItem from
    // the view appends one empty row. Without it the signal would leave the table empty.
    QObject::connect(&view, &EditableTableView::addItem, &table, [&table]() { table.append(); });
    QElapsedTimer timer;
    timer.start();
    view.onCSVImport(path);
    return timer.elapsed();
}
}

int main(int argc, char* argv[])
{
    // The platform is chosen when the application object is made, so the variable must be set
    // before that. A value given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir folder;
    std::printf("plain setData loop, %d x %d cells: %lld ms\n", rows, columns, plainLoop());
    std::printf("paste, %d x %d cells behind a sort proxy: %lld ms\n", rows, columns, paste());
    std::printf("CSV import, %d rows of %d cells: %lld ms\n", rows, columns,
        import(folder.filePath(QStringLiteral("bench.csv"))));
    return 0;
}
