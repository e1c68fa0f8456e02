#pragma once
// Result of one extraction by CZV_UnZipMgr (a 4-byte enum, queued by its meta-type name
// "ENServerZip_Status").
#include <QMetaType>

enum ENServerZip_Status
{
    ServerZip_BadArgument = 1,    // empty package or folder name
    ServerZip_Busy = 2,           // another extraction is running
    ServerZip_NoDiskSpace = 10,
    ServerZip_OpenFailed = 11,    // missing, unreadable or damaged archive, impossible sizes
                                  // or too many entries
    ServerZip_ExtractFailed = 12, // an entry could not be read or written, or did not unpack
                                  // to its declared size and CRC
    ServerZip_Success = 13,
    ServerZip_UnsafeEntry = 14,   // an entry would land outside the folder, is a link, is
                                  // nested too deep or named too long, or collides with another
    ServerZip_Aborted = 15
};

Q_DECLARE_METATYPE(ENServerZip_Status)
