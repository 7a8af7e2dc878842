// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc/number_text.h"

namespace vormalon {
namespace {

struct FormatCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.value << " width " << c.width << " decimals " << c.decimals;
}

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, Text) {
  EXPECT_EQ(FormatFixed(GetParam().value, GetParam().width, GetParam().decimals), GetParam().text);
}

const FormatCase kOneDecimal[] = {
    {87, 3, 1, "87.0"},
    {9.4, 4, 1, " 9.4"},
    {0.3, 4, 1, " 0.3"},
    {-100, 4, 1, "-100.0"},
    {1000.0 / 3, 4, 1, "333.3"},
    {100, 3, 1, "100.0"},
    {0, 3, 1, "0.0"},
    {0, 4, 1, " 0.0"},
    {5.25, 4, 1, " 5.3"},
    {5.2, 4, 1, " 5.2"},
    {123456.75, 3, 1, "123456.8"},  // a longer text is never cut
};
INSTANTIATE_TEST_SUITE_P(OneDecimal, FormatFixedTest, ::testing::ValuesIn(kOneDecimal));

const FormatCase kHalvesAwayFromZero[] = {
    {0.25, 3, 1, "0.3"},  // an exact half goes up, not to even
    {-0.25, 3, 1, "-0.3"},
    {2.5, 0, 0, "3"},
    {0.45, 3, 1, "0.5"},  // the double lies just above 0.45
    {0.35, 3, 1, "0.3"},  // the double lies just below 0.35
    {1.45, 3, 1, "1.4"},  // just below, too
    {1234567890123456.5, 0, 0, "1234567890123457"},
    // The neighbours of a half fall on their own side of it.
    {std::nextafter(0.25, 0.0), 3, 1, "0.2"},
    {std::nextafter(0.25, 1.0), 3, 1, "0.3"},
    {std::nextafter(1234567.5, 0.0), 0, 0, "1234567"},
    {std::nextafter(1234567.5, 2e6), 0, 0, "1234568"},
    {std::nextafter(0.0000000005, 0.0), 0, 9, "0.000000001"},  // 17 decimal places read ...50000000

    {1000000000000000.25, 0, 1, "1000000000000000.3"},
    // Halves are judged on 18 significant digits, not on the exact value:
    // the exact digits here continue 0.74951... below the half, but to 17
    // decimal places the value reads ...755.
    {1.000000000000007549516567451064474880695343017578125, 0, 16, "1.0000000000000076"},
    // The same at 18 significant digits above 10: exactly ...08348877, read as ...0835.
    {12.0000000000000834887714518117718398571014404296875, 0, 15, "12.000000000000084"},
};
INSTANTIATE_TEST_SUITE_P(HalvesAwayFromZero, FormatFixedTest,
                         ::testing::ValuesIn(kHalvesAwayFromZero));

const FormatCase kCarrying[] = {
    {9.96, 3, 1, "10.0"},     {-9.96, 3, 1, "-10.0"},
    {99.95, 4, 1, "100.0"},  // the double lies just above 99.95
    {999.96, 4, 1, "1000.0"}, {0.96, 4, 1, " 1.0"},
    {9.5, 0, 0, "10"},
};
INSTANTIATE_TEST_SUITE_P(Carrying, FormatFixedTest, ::testing::ValuesIn(kCarrying));

const FormatCase kRoundingToZero[] = {
    {-0.04, 4, 1, "-0.0"},  // the sign stays on a value that rounds to zero
    {-0.0, 3, 1, "-0.0"},
    {0.04, 4, 1, " 0.0"},
    {1e-300, 4, 1, " 0.0"},
    {std::numeric_limits<double>::denorm_min(), 3, 1, "0.0"},
    {-std::numeric_limits<double>::denorm_min(), 3, 1, "-0.0"},
    {0.4, 0, 0, "0"},
};
INSTANTIATE_TEST_SUITE_P(RoundingToZero, FormatFixedTest, ::testing::ValuesIn(kRoundingToZero));

const FormatCase kWidthsAndDecimals[] = {
    {1.5, 0, 1, "1.5"},
    {1.5, -3, 1, "1.5"},
    {1.5, 6, 1, "   1.5"},
    {3.14, 4, 0, "   3"},  // no point without decimals
    {0.1, 0, 17, "0.10000000000000001"},
    // Past 17 decimal places below 10, and past 18 significant digits above, zeros follow.
    {0.1, 0, 20, "0.10000000000000001000"},
    {123.456, 0, 20, "123.45600000000000300000"},
    {1e30, 0, 1, "1000000000000000020000000000000.0"},
};
INSTANTIATE_TEST_SUITE_P(WidthsAndDecimals, FormatFixedTest,
                         ::testing::ValuesIn(kWidthsAndDecimals));

const FormatCase kNotFinite[] = {
    {std::numeric_limits<double>::quiet_NaN(), 4, 1, " Nan"},
    {std::numeric_limits<double>::infinity(), 4, 1, "+Inf"},
    {-std::numeric_limits<double>::infinity(), 6, 1, "  -Inf"},
    {std::numeric_limits<double>::infinity(), 0, 1, "+Inf"},
};
INSTANTIATE_TEST_SUITE_P(NotFinite, FormatFixedTest, ::testing::ValuesIn(kNotFinite));

// From 2^120 on: width - 8 significant digits (2 to 18), a four-digit exponent.
const FormatCase kScientific[] = {
    {1e40, 4, 1, " 1.0E+0040"},
    {-1e40, 3, 1, "-1.0E+0040"},
    {1e40, 12, 1, " 1.000E+0040"},
    // 18 digits at most, then padding; the double is 1.00000000000000003037...e40.
    {1e40, 30, 1, "     1.00000000000000003E+0040"},
    {9.96e40, 4, 1, " 1.0E+0041"},
    {std::ldexp(1.0, 120), 4, 1, " 1.3E+0036"},
    {std::numeric_limits<double>::max(), 4, 1, " 1.8E+0308"},
    // Just below 2^120 the fixed form holds, zeros after the 18th digit
    // (exactly 1329227995784915725329854470603931648).
    {std::nextafter(std::ldexp(1.0, 120), 0.0), 4, 1, "1329227995784915730000000000000000000.0"},
};
INSTANTIATE_TEST_SUITE_P(Scientific, FormatFixedTest, ::testing::ValuesIn(kScientific));

TEST(FormatFixed, WidthIsAtMost255) {
  EXPECT_EQ(FormatFixed(1, 300, 1), std::string(252, ' ') + "1.0");
}

}  // namespace
}  // namespace vormalon
