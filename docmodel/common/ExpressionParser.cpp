#include "ExpressionParser.h"

ExpressionParser::~ExpressionParser() = default;
