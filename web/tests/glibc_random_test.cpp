// The page's rand() draws what the C library's draws after the same seed.
#include "glibc_random.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(GlibcRandom, DrawsWhatTheCLibraryDrawsForEverySeed) {
  for (unsigned seed : {0u, 1u, 42u, 12345u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 1766000000u}) {
    GlibcRandom random;
    GlibcRandomSeed(&random, seed);
    srand(seed);
    for (int draw = 0; draw < 2000; ++draw) {
      ASSERT_EQ(GlibcRandomNext(&random), rand()) << "seed " << seed << ", draw " << draw;
    }
  }
  srand(1);  // the C library's own starting state
}
