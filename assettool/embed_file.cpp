// C array text for embedded pictures.
#include "embed_file.h"

#include <cstdio>

// Builds the text of a C array definition, sixteen two-digit hex bytes to a line; the last byte
// also ends its line, however short.
std::string ByteArraySource(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string out = "static const unsigned char " + name + "[] = {\n";
  char hex[8];
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 16 == 0) out += "  ";
    snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
    out += hex;
    out += (i % 16 == 15 || i + 1 == bytes.size()) ? "\n" : " ";
  }
  out += "};\n";
  return out;
}
