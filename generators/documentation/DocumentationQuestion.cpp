#include "DocumentationQuestion.h"

DocumentationQuestion::~DocumentationQuestion() = default;
