/*
 * Supplies what tables with a document reference column have in common: cell flags, drop handling,
 * header texts, index checks and the conversion between a reference and its text. A drop goes
 * through DocumentDrop, which writes by calling setData on this model, and contentChanged follows
 * if something was written. Derived models provide the rows and their data and use the helpers
 * here.
 */
#include "DocumentReferenceTableModel.h"

#include "DocumentDrop.h"

namespace
{
// The same separator as in the text DocumentDrop writes, so a dropped reference can be split again
// by referenceFrom.
const QString SEPARATOR = QStringLiteral(":");
}

DocumentReferenceTableModel::DocumentReferenceTableModel(int columnCount, int referenceColumn,
    VLNV::IPXactType documentType, QObject* parent) :
    QAbstractTableModel(parent),
    columnCount_(columnCount),
    referenceColumn_(referenceColumn),
    documentType_(documentType)
{
}

int DocumentReferenceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

Qt::ItemFlags DocumentReferenceTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    if (index.column() == referenceColumn_)
    {
        // Not editable by typing, but open to drops. The drop calls setData directly, so it does
        // not need the editable flag.
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QStringList DocumentReferenceTableModel::mimeTypes() const
{
    // This is the format under which QMimeData keeps its image data, where the dragged VLNV is
    // carried. Without it Qt's default check would turn the drag away before dropMimeData is
    // reached.
    return QAbstractTableModel::mimeTypes() << QStringLiteral("application/x-qt-image");
}

Qt::DropActions DocumentReferenceTableModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool DocumentReferenceTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
    const QModelIndex& parent)
{
    const DocumentDrop::Outcome outcome =
        DocumentDrop::onReferenceColumn(this, data, action, row, column, parent, referenceColumn_, documentType_);
    if (outcome == DocumentDrop::Outcome::Written)
    {
        emit contentChanged();
    }
    // An outcome of Unchanged also answers true: the drop was handled, though no cell was written
    // and no signal sent.
    return outcome != DocumentDrop::Outcome::Refused;
}

QVariant DocumentReferenceTableModel::headerText(int section, Qt::Orientation orientation, int role,
    const QStringList& titles) const
{
    // The number of titles limits the sections, so a section beyond the list gets an empty header.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= titles.size())
    {
        return QVariant();
    }
    return titles.at(section);
}

bool DocumentReferenceTableModel::holdsRow(const QModelIndex& index, int rowCount)
{
    // Checks the row but not the column. With three elements, rows 0 to 2 pass and row 3 does not,
    // which makes insertElement append.
    return index.isValid() && index.row() >= 0 && index.row() < rowCount;
}

void DocumentReferenceTableModel::cellChanged(const QModelIndex& index)
{
    // The view is told about the cell first, then listeners learn that the content as a whole has
    // changed.
    emit dataChanged(index, index);
    emit contentChanged();
}

QString DocumentReferenceTableModel::referenceText(const VLNV& reference)
{
    return reference.toString(SEPARATOR);
}

VLNV DocumentReferenceTableModel::referenceFrom(const QString& text) const
{
    // The type comes from the column, as the text holds only the four fields and not the kind of
    // document.
    return VLNV(documentType_, text, SEPARATOR);
}
