/*
 * Exports the library's symbols while it is being built and imports them elsewhere.
 */
#pragma once
#include <QtGlobal>

#if defined(HARPWELL_LIBRARY)
#define HARPWELL_EXPORT Q_DECL_EXPORT
#else
#define HARPWELL_EXPORT Q_DECL_IMPORT
#endif
