#pragma once

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QVariant>

// The diagrams' copy and paste carry their collections as the image data of the application
// clipboard's mime data, each collection a registered meta type.
namespace ClipboardData
{
// The application clipboard's current mime data, or null.
inline const QMimeData* current()
{
    return QApplication::clipboard()->mimeData();
}

// True when the mime data holds image data of exactly the collection type.
template <typename T>
bool holds(const QMimeData* mimeData)
{
    return mimeData && mimeData->hasImage() && mimeData->imageData().userType() == qMetaTypeId<T>();
}

// The collection the mime data holds, or an empty one.
template <typename T>
T dataOf(const QMimeData* mimeData)
{
    return holds<T>(mimeData) ? mimeData->imageData().value<T>() : T();
}
}
