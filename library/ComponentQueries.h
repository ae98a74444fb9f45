#pragma once

class Document;

// What the library views ask of a component document, answered for any document.
namespace ComponentQueries
{
bool isHierarchical(const Document& document);
bool hasSystemViews(const Document& document);
bool hasViews(const Document& document);
}
