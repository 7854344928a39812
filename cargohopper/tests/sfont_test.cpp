// Bitmap fonts: the marker scan and text drawing.
#include "sfont.h"

#include <gtest/gtest.h>

TEST(BitmapFont, NullImageGivesNullFont) { EXPECT_EQ(OpenBitmapFont(nullptr), nullptr); }
