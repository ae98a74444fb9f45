#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// What an element held when read that its model has no field for, apart from whole elements:
// attributes of the element and of the child elements its model writes itself, comments and
// processing instructions inside them, and the words its booleans were given in. Places are
// paths below the element, each step a tag name with the element's index among its siblings of
// that name ("ipxact:wire[0]"); the element itself has the empty path.
struct RetainedContent
{
    static constexpr int AT_END = -1;
    static constexpr int BEFORE_TEXT = -2;

    struct Node
    {
        bool isComment = true;
        // A processing instruction's target; a comment has none.
        QString target;
        QString text;

        bool operator==(const Node& other) const
        {
            return isComment == other.isComment && target == other.target && text == other.text;
        }
    };

    struct Attributes
    {
        QString path;
        // In name order, so that a file read twice keeps them in the same order.
        QVector<QPair<QString, QString>> attributes;

        bool operator==(const Attributes& other) const
        {
            return path == other.path && attributes == other.attributes;
        }
    };

    // Nodes that stood inside the element at parentPath before its child named beforeName
    // with that index, inside its text (BEFORE_TEXT) or at its end (AT_END). Inside the text,
    // they stood textOffset characters into it, which holds while the element's text is still
    // the text it was read with; before the text otherwise.
    struct PlacedNodes
    {
        QString parentPath;
        QString beforeName;
        int beforeIndex = AT_END;
        QVector<Node> nodes;
        int textOffset = 0;
        // The element's text as read; only for nodes that stood after some of it.
        QString text;

        bool operator==(const PlacedNodes& other) const
        {
            return parentPath == other.parentPath && beforeName == other.beforeName &&
                beforeIndex == other.beforeIndex && nodes == other.nodes && textOffset == other.textOffset &&
                text == other.text;
        }
    };

    // A boolean of the element at path, its text or the attribute named, that the file gave in a
    // word other than the one its writer writes ("1" for "true"): written in that word again
    // while it states the same value.
    struct Word
    {
        QString path;
        // Empty for the element's text.
        QString attribute;
        QString word;

        bool operator==(const Word& other) const
        {
            return path == other.path && attribute == other.attribute && word == other.word;
        }
    };

    // The nodes that stood right before the element itself.
    QVector<Node> leading;
    QVector<Attributes> attributes;
    QVector<PlacedNodes> placedNodes;
    QVector<Word> words;

    bool isEmpty() const
    {
        return leading.isEmpty() && attributes.isEmpty() && placedNodes.isEmpty() && words.isEmpty();
    }

    bool operator==(const RetainedContent& other) const
    {
        return leading == other.leading && attributes == other.attributes && placedNodes == other.placedNodes &&
            words == other.words;
    }

    static QString childPath(const QString& parentPath, const QString& name, int index)
    {
        const QString step = name + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
        return parentPath.isEmpty() ? step : parentPath + QLatin1Char('/') + step;
    }
};
