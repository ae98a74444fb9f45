#pragma once

#include <QtCore/qglobal.h>

#if defined(DOCMODEL_LIBRARY)
#define DOCMODEL_EXPORT Q_DECL_EXPORT
#else
#define DOCMODEL_EXPORT Q_DECL_IMPORT
#endif
