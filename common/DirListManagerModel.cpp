/*
 * Decides text colour and icon by looking up each directory on disk, and leaves the other roles to
 * the base model.
 */
#include "DirListManagerModel.h"

#include "UiColors.h"

#include <docmodel/common/General.h>

#include <QFileInfo>
#include <QIcon>

DirListManagerModel::DirListManagerModel(const QString& basePath, const QStringList& items, QObject* parent)
    : ListManagerModel(items, parent), basePath_(basePath)
{
    if (!basePath_.endsWith(QLatin1Char('/')))
    {
        basePath_ += QLatin1Char('/');
    }
}

QVariant DirListManagerModel::data(const QModelIndex& index, int role) const
{
    // The row check guards items_.at() below; a row past the last item goes to the base model.
    if (items_.isEmpty() || !index.isValid() || index.row() >= items_.size()
        || (role != Qt::ForegroundRole && role != Qt::DecorationRole))
    {
        return ListManagerModel::data(index, role);
    }
    // The disk is asked on each request, with no cached answer, so a repaint shows a directory
    // created or deleted meanwhile.
    const bool exists = QFileInfo::exists(General::getAbsolutePath(basePath_, items_.at(index.row())));
    if (role == Qt::ForegroundRole)
    {
        return exists ? UiColors::REGULAR_TEXT : UiColors::ERROR_TEXT;
    }
    return exists ? QVariant() : QVariant(QIcon(QStringLiteral(":/icons/common/graphics/exclamation.png")));
}
