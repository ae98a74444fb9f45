#pragma once

#include "support/SchemaCheck.h"

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/design/Design.h>

#include <QFile>
#include <QtTest>

// The save of a design tab as the editor promises it: a design file that the schema took when it
// was opened, the schema takes after the save too. Without the schema or xmllint it only saves.
namespace ValidatedSave
{
inline QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void save(DesignWidget& tab, LibraryInterface& library)
{
    const QString path = library.getPath(tab.getDiagram()->getDesign()->getVlnv());
    const QByteArray opened = fileText(path);
    QVERIFY(tab.save());
    if (!SchemaCheck::isAvailable() || !SchemaCheck::validate(opened))
    {
        return;
    }
    QString report;
    QVERIFY2(SchemaCheck::validate(fileText(path), &report), qPrintable(report));
}
}
