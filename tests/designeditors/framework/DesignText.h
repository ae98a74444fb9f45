#pragma once

#include <docmodel/design/Design.h>
#include <docmodel/design/DesignWriter.h>

#include <QString>
#include <QXmlStreamWriter>

// The design as the design writer saves it: what undo and redo must bring back exactly.
inline QString designText(QSharedPointer<Design> design)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    DesignWriter().writeDesign(writer, design);
    return text;
}
