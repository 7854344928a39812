// Low byte first.
#include "little_endian.h"

// Splits numbers into bytes by shifting, the low half first: 0x12345678 becomes 78 56 34 12.
void AppendLe16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void AppendLe32(std::vector<uint8_t>& out, uint32_t value) {
  AppendLe16(out, value & 0xFFFF);
  AppendLe16(out, value >> 16);
}
