// Fuzzes the score file's decoder, its check and the merge of a new result: any bytes must
// decode within their records, bytes that pass the check must decode into records the game
// can sort and show, and a merged table must survive being written and read back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "asset_files.h"
#include "scores.h"

namespace {

void Check(bool condition) {
  if (!condition) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScoreRecord table[ScoreCount];
  memset(table, 0x5A, sizeof table);
  const int count = DecodeScoreFile(data, size, table);
  const size_t whole = size / ScoreRecordBytes;
  Check(count == static_cast<int>(whole < ScoreCount ? whole : ScoreCount));
  for (int i = 0; i < count; ++i) {
    // Every byte kept; the fuzzing host is little-endian, as the file is.
    Check(memcmp(&table[i], data + ScoreRecordBytes * i, ScoreRecordBytes) == 0);
  }
  if (count < ScoreCount) Check(table[count].name[0] == 0x5A);
  if (ScoreFileValid(data, size)) {
    for (int i = 0; i < count; ++i) {
      for (int k = 0; k < 4 && table[i].name[k] != 0; ++k) {
        Check(table[i].name[k] >= 0x20 && table[i].name[k] <= 0x7E);
      }
      Check(std::isfinite(table[i].money));
    }
  }

  // A result made of the last record's bytes, merged and written out and read back.
  ScoreRecord result = {{'N', 'E', 'W', 0}, 0, 0.0f};
  if (count > 0) result = table[count - 1];
  ScoreRecord merged[ScoreCount];
  MergeScore(table, count, result, merged);
  unsigned char bytes[ScoreFileBytes];
  EncodeScoreFile(merged, bytes);
  ScoreRecord again[ScoreCount];
  Check(DecodeScoreFile(bytes, sizeof bytes, again) == ScoreCount);
  Check(memcmp(again, merged, sizeof merged) == 0);
  return 0;
}
