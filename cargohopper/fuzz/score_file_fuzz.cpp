// Fuzzes the score file's decoder, its check and the merge of a new result: any bytes must
// decode within their records, bytes that pass the check must decode into records the game
// could have written, and a merged table must survive being written and read back.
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
    Check(table[i].name[3] == 0);
    Check(memcmp(table[i].name, data + ScoreRecordBytes * i, 3) == 0);
  }
  Check(table[count < ScoreCount ? count : 0].name[3] == (count < ScoreCount ? 0x5A : 0));
  if (ScoreFileValid(data, size)) {
    for (int i = 0; i < count; ++i) {
      for (int k = 0; k < 3; ++k) Check(table[i].name[k] >= 'A' && table[i].name[k] <= 'Z');
      Check(table[i].level >= 0 && table[i].level <= LastLevel);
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
