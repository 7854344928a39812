// Little-endian number writers for the file formats the generators write (BMP, WAV), byte by
// byte so that the files come out the same on any host.
#pragma once

#include <cstdint>
#include <vector>

void AppendLe16(std::vector<uint8_t>& out, uint32_t value);  // the low 16 bits
void AppendLe32(std::vector<uint8_t>& out, uint32_t value);
