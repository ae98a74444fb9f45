#pragma once

#include "MemoryTableRules.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QModelIndexList>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

// Carries copied table rows to a paste within the running program: the clipboard holds the
// elements themselves as image data, and an empty payload under the element's MIME type tells
// the tables which kind it holds. A paste makes its own copies, so what is pasted is the
// elements' state at the time of the paste.
template <typename T>
class ElementClipboard
{
public:
    using ElementList = QList<QSharedPointer<T>>;

    // The elements on the rows of the indexes, in the order of the indexes; the clipboard takes
    // the data over.
    static void copyRows(const QModelIndexList& indexes, const ElementList& elements, const QString& mimeType)
    {
        ElementList copied;
        for (const QModelIndex& index : indexes)
        {
            if (index.isValid() && index.row() < elements.size())
            {
                copied.append(elements.at(index.row()));
            }
        }

        auto* mimeData = new QMimeData();
        mimeData->setData(mimeType, QByteArray());
        mimeData->setImageData(QVariant::fromValue(copied));
        QGuiApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
    }

    // The copied elements of the kind a table edits, in the order they were copied; none when
    // the clipboard holds no list of this base kind: text, a picture or another table's elements.
    template <typename Element>
    static QList<QSharedPointer<Element>> copiedElementsOf()
    {
        const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        if (!mimeData || !mimeData->hasImage())
        {
            return QList<QSharedPointer<Element>>();
        }
        const QVariant data = mimeData->imageData();
        return data.canConvert<ElementList>() ? MemoryTableRules::entriesOfKind<Element>(data.value<ElementList>())
                                              : QList<QSharedPointer<Element>>();
    }
};
