/*
 * Gives the abstract formatter factory its virtual destructor, defined out of line.
 */
#include "ExpressionFormatterFactory.h"

ExpressionFormatterFactory::~ExpressionFormatterFactory() = default;
