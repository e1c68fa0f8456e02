#pragma once
// The zip CRC-32 (as zlib's crc32): carry-less multiplication where the processor has it,
// zlib otherwise. Internal to the zip extractor.
#include <cstddef>
#include <cstdint>

namespace ZVFoundation {

uint32_t ZipCrc32(uint32_t crc, const void *data, size_t length);

} // namespace ZVFoundation
