// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/arithmetic_fault.h"
#include "calc/number_text.h"

namespace vormalon {
namespace {

struct ReadCase {
  const char* text;
  double value;
  int status;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// Bitwise, so that -0.0 and 0.0 are told apart.
::testing::AssertionResult SameDouble(double actual, double expected) {
  if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got " << actual << " (signbit " << std::signbit(actual) << "), want " << expected;
}

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ValueAndStatus) {
  const NumberRead read = ReadNumber(GetParam().text);
  EXPECT_TRUE(SameDouble(read.value, GetParam().value));
  EXPECT_EQ(read.status, GetParam().status);
}

const ReadCase kWholeNumbers[] = {
    {"37", 37, 0},
    {" 37", 37, 0},
    {"   0.5", 0.5, 0},
    {"1.5e3", 1500, 0},
    {"1.5E+3", 1500, 0},
    {"25e-1", 2.5, 0},
    {"-2.5", -2.5, 0},
    {"+4", 4, 0},
    {"5.", 5, 0},
    {".5", 0.5, 0},
    {"5.e1", 50, 0},
    // A mantissa needs no digits: its value is then 0, with its sign.
    {".", 0, 0},
    {"e5", 0, 0},
    {".e5", 0, 0},
    {"-.", -0.0, 0},
    {"-0", -0.0, 0},
    {"-0e9999", -0.0, 0},
    {"0e99999999999999999999999999", 0, 0},
    {"000000000000000000000000000000042", 42, 0},
    {"1e0000000000000000000000000000005", 1e5, 0},
    // Digits are taken eight at a time: runs that end on, before and after
    // such a block, and characters just outside "0".."9" right after one.
    {"12345678", 12345678, 0},
    {"1234567.8", 1234567.8, 0},
    {"123456789.12345678", 123456789.12345678, 0},
    {"1234567:", 1234567, 8},
    {"12345678/", 12345678, 9},
    {"00000000000000000000000001", 1, 0},
};
INSTANTIATE_TEST_SUITE_P(WholeNumbers, ReadNumberTest, ::testing::ValuesIn(kWholeNumbers));

// The value is correctly rounded to the nearest double, ties to even.
const ReadCase kRounding[] = {
    {"0.1", 0.1, 0},
    {"9007199254740993", 9007199254740992.0, 0},  // a tie: down to the even neighbour
    {"9007199254740995", 9007199254740996.0, 0},  // a tie: up to the even neighbour
    {"9007199254740993.000000000000000000001", 9007199254740994.0, 0},    // just past the tie
    {"1.00000000000000011102230246251565404236316680908203125", 1.0, 0},  // exact tie
    {"1.00000000000000011102230246251565404236316680908203126", 1.0000000000000002, 0},
    {"9007199254740992.5", 9007199254740992.0, 0},        // 17 digits, but more than 2^53
    {"9999999999999999999", 1e19, 0},                     // 19 digits
    {"12345678901234567890", 12345678901234567890.0, 0},  // 20 digits
    {"1.7976931348623157e308", std::numeric_limits<double>::max(), 0},
    {"2.2250738585072014e-308", std::numeric_limits<double>::min(), 0},
    // Too small for a double: a denormal, or zero, without a fault.
    {"1e-310", 1e-310, 0},
    {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min(), 0},
    {"1e-400", 0, 0},
    {"-1e-400", -0.0, 0},
    {"1e-99999999999999999999999", 0, 0},
    {"123456789e-99999999999999999999999", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Rounding, ReadNumberTest, ::testing::ValuesIn(kRounding));

// Status is where the text stopped fitting (one past the end when it ended
// too early); the value is the longest leading number.
const ReadCase kNotWholly[] = {
    {"", 0, 1},      {"   ", 0, 4},    {"+", 0, 2},    {" -", 0, 3},        {"+-5", 0, 2},
    {"x", 0, 1},     {"\t5", 0, 1},  // a tab is not a blank
    {"12,5", 12, 3}, {"2.5%", 2.5, 4}, {"37 ", 37, 3}, {"-5x", -5, 3},      {"1e", 1, 3},
    {"1e+", 1, 4},   {"1ex", 1, 3},    {"1e-x", 1, 4}, {"1.5e3x", 1500, 6}, {"5e5e5", 5e5, 4},
    {"1..2", 1, 3},  {"-.x", -0.0, 3}, {"-e", 0, 3},   {"1e-400x", 0, 7},
};
INSTANTIATE_TEST_SUITE_P(NotWhollyANumber, ReadNumberTest, ::testing::ValuesIn(kNotWholly));

// A text of more than 20 characters (19 digits and a point) is read by the
// standard conversion alone, syntax and all. The same values and statuses on
// either side of that length, wherever the point stands, with zeros, huge
// exponents and trailing text, and for the forms that the standard conversion
// reads but the syntax does not have ("inf", hexadecimal, a second sign).
const ReadCase kLongTexts[] = {
    {"1234567890123456789x", 1234567890123456789.0, 20},
    {"12345678901234567890x", 12345678901234567890.0, 21},
    {"123456789012345678901", 123456789012345678901.0, 0},
    {" -1234567890123456789", -1234567890123456789.0, 0},
    {"+.123456789012345678901", 0.123456789012345678901, 0},
    {".1234567890123456789012", 0.1234567890123456789012, 0},
    {"1234567890.123456789012", 1234567890.123456789012, 0},
    {"1234567890123456789012.", 1234567890123456789012.0, 0},
    {"-0000000000000000000000", -0.0, 0},
    {"-0.000000000000000000000e99999999999999999999", -0.0, 0},
    {"  0000000000000000000000e400", 0, 0},
    {"0.0000000000000000000001e-300", 1e-322, 0},
    {"-1234567890123456789012e-400", -0.0, 0},
    {"1234567890123456789012e-99999999999999999999x", 0, 45},
    {"12345678901234567890123,5", 12345678901234567890123.0, 24},
    {"12345678901234567890123 ", 12345678901234567890123.0, 24},
    {"1234567890123456789012e5 ", 1234567890123456789012e5, 25},
    {"1.2345678901234567890123.4", 1.2345678901234567890123, 25},
    {"12345678901234567890123e", 12345678901234567890123.0, 25},
    {"12345678901234567890123E+", 12345678901234567890123.0, 26},
    {"12345678901234567890123e-x", 12345678901234567890123.0, 26},
    {"12345678901234567890123e5e5", 12345678901234567890123e5, 26},
    {"-inf00000000000000000000", 0, 2},
    {"nan(0000000000000000000)", 0, 1},
    {"0x1p30000000000000000000", 0, 2},
    {"--1234567890123456789012", 0, 2},
    {"+-1234567890123456789012", 0, 2},
    {".e1234567890123456789012", 0, 0},
    {"e12345678901234567890123", 0, 0},
    {".x23456789012345678901", 0, 2},
    {"                     ", 0, 22},
    {"                    -", 0, 22},
};
INSTANTIATE_TEST_SUITE_P(LongTexts, ReadNumberTest, ::testing::ValuesIn(kLongTexts));

class ReadNumberOverflowTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadNumberOverflowTest, FaultsWithOverflow) {
  try {
    ReadNumber(GetParam());
    FAIL() << "no fault for \"" << GetParam() << '"';
  } catch (const ArithmeticFault& fault) {
    EXPECT_STREQ(fault.what(), "Floating point overflow");
  }
}

INSTANTIATE_TEST_SUITE_P(
    BeyondTheDoubleRange, ReadNumberOverflowTest,
    ::testing::Values("1e400", "-1e400", "1.8e308", "0.000001e315", "1e99999999999999999999999",
                      "1e400x",  // the leading number decides, whatever follows
                      "+99999999999999999999e99999999999999999999",
                      "1234567890123456789012e99999999999999999999", "-1234567890123456789012e300",
                      "12345678901234567890123e300 ml", "  .0000000000000000000001e331"));

}  // namespace
}  // namespace vormalon
