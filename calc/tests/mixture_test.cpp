// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calc/tests/recording_view.h"

namespace vormalon {
namespace {

using Events = std::vector<std::string>;

struct PressCase {
  const char* name;
  std::array<const char*, 5> inputs;  // Edit1..Edit5
  Events events;                      // writes, messages and a fault, in order
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; }

// The result fields start with texts of their own, so a case shows which
// fields a press leaves alone.
std::array<std::string, 9> Fields(const std::array<const char*, 5>& inputs) {
  return {inputs[0], inputs[1], inputs[2], inputs[3], inputs[4], "old6", "old7", "old8", "old9"};
}

constexpr const char* kTooWeak = "message: concentraties toe tevoegen middelen te klein";

class PressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressTest, WritesAndMessagesInOrder) {
  testing::RecordingView view(Fields(GetParam().inputs));
  EXPECT_EQ(view.Press(), GetParam().events);
}

const PressCase kRecipes[] = {
    {"Typical",
     {"30", "35", "1000", "10", "3"},
     {"Edit6=87.0", "Edit7=581.0", "Edit8=333.3", "Edit9=85.7"}},
    {"OneDigitVolumesGetALeadingSpace",
     {"30", "35", "10", "1", "1"},
     {"Edit6=98.0", "Edit7= 9.4", "Edit8= 0.3", "Edit9= 0.3"}},
    {"PureStocks",
     {"100", "100", "50", "20", "30"},
     {"Edit6=50.0", "Edit7=25.0", "Edit8=10.0", "Edit9=15.0"}},
    {"HundredPercentStockIsAccepted",
     {"100", "35", "1000", "10", "3"},
     {"Edit6=87.0", "Edit7=814.3", "Edit8=100.0", "Edit9=85.7"}},
    {"BlanksAroundNumbersAreFine",
     {" 30 ", "35  ", "  1000", "10", "3 "},
     {"Edit6=87.0", "Edit7=581.0", "Edit8=333.3", "Edit9=85.7"}},
    // Volumes too small for a double become denormal or zero without a fault.
    {"UnderflowIsNoFault",
     {"30", "35", "1e-320", "10", "3"},
     {"Edit6=87.0", "Edit7= 0.0", "Edit8= 0.0", "Edit9= 0.0"}},
    {"NegativeVolumeIsComputedThenWarned",
     {"30", "35", "-1000", "10", "3"},
     {"Edit6=87.0", "Edit7=-581.0", "Edit8=-333.3", "Edit9=-85.7", kTooWeak}},
};
INSTANTIATE_TEST_SUITE_P(Recipes, PressTest, ::testing::ValuesIn(kRecipes), CaseName);

const PressCase kTooWeakStocks[] = {
    {"StocksWeakerThanTheBath",
     {"10", "3", "100", "10", "3"},
     {"Edit6=87.0", "Edit7=-100.0", "Edit8=100.0", "Edit9=100.0", kTooWeak}},
    {"SharesOfExactlyHundred",
     {"30", "35", "1000", "50", "50"},
     {"Edit6=0.0", "Edit7=-2095.2", "Edit8=1666.7", "Edit9=1428.6", kTooWeak}},
    // 600 ml of 31.45 % HCl with 900 ml of 6 % H2O2 is exactly the bath: the
    // water left over by rounding counts as none.
    {"ExactlySufficientStocksNeedNoWater",
     {"31.45", "6", "1500", "12.58", "3.6"},
     {"Edit6=83.8", "Edit7= 0.0", "Edit8=600.0", "Edit9=900.0"}},
    // A shortfall of 0.000025 ml is real, not rounding: it is still warned about.
    {"ShortfallBeyondRoundingIsWarned",
     {"31.45", "6", "1500", "12.58", "3.6000001"},
     {"Edit6=83.8", "Edit7=-0.0", "Edit8=600.0", "Edit9=900.0", kTooWeak}},
};
INSTANTIATE_TEST_SUITE_P(TooWeak, PressTest, ::testing::ValuesIn(kTooWeakStocks), CaseName);

const PressCase kRangeChecks[] = {
    {"HclStockAboveHundred",
     {"101", "35", "1000", "10", "3"},
     {"message: concentratie toe te voegen HCL > 100%"}},
    {"BothStocksAboveHundredShowOnlyHcl",
     {"101", "101", "1000", "10", "3"},
     {"message: concentratie toe te voegen HCL > 100%"}},
    {"H2o2StockAboveHundred",
     {"30", "100.5", "1000", "10", "3"},
     {"message: concentratie toe te voegen H2O2 > 100%"}},
    {"SharesAboveHundred",
     {"30", "35", "1000", "60", "45"},
     {"message: gewenste hoeveelheid HCL + gewenste hoeveelheid H2O2 is groter dan 100%"}},
    // The sum overflows to infinity and still compares as above 100.
    {"SharesSumOverflowing",
     {"30", "35", "1000", "1e308", "1e308"},
     {"message: gewenste hoeveelheid HCL + gewenste hoeveelheid H2O2 is groter dan 100%"}},
};
INSTANTIATE_TEST_SUITE_P(RangeChecks, PressTest, ::testing::ValuesIn(kRangeChecks), CaseName);

#define NOT_A_NUMBER(subject) \
  "message: " subject " is geen geldig getal (gebruik een punt als decimaalteken)"

const PressCase kNotANumber[] = {
    {"CommaInHclStock", {"12,5", "35", "1000", "10", "3"}, {NOT_A_NUMBER("% HCL")}},
    {"PercentSignInH2o2Stock", {"30", "2.5%", "1000", "10", "3"}, {NOT_A_NUMBER("% H2O2")}},
    {"ExponentWithoutDigitsInVolume",
     {"30", "35", "1e", "10", "3"},
     {NOT_A_NUMBER("gewenst totaal aantal ml")}},
    {"LetterInHclShare",
     {"30", "35", "1000", "10x", "3"},
     {NOT_A_NUMBER("gewenste hoeveelheid HCL")}},
    {"LoneSignInH2o2Share",
     {"30", "35", "1000", "10", "-"},
     {NOT_A_NUMBER("gewenste hoeveelheid H2O2")}},
    {"TabIsNotABlank", {"\t30", "35", "1000", "10", "3"}, {NOT_A_NUMBER("% HCL")}},
    {"OnlyTheFirstBadFieldIsNamed", {"30", "3,5", "1000", "1,0", "3"}, {NOT_A_NUMBER("% H2O2")}},
    {"ComesBeforeTheRangeChecks",
     {"101", "35", "1000", "10", "3 %"},
     {NOT_A_NUMBER("gewenste hoeveelheid H2O2")}},
    {"FollowsTheEmptyFieldWarnings",
     {"", "x", "1000", "10", "3"},
     {"message: % HCL niet ingevuld", NOT_A_NUMBER("% H2O2")}},
};
INSTANTIATE_TEST_SUITE_P(NotANumber, PressTest, ::testing::ValuesIn(kNotANumber), CaseName);

const PressCase kFaults[] = {
    // Empty fields are only warned about; 0 / 0 then faults after the water share.
    {"AllFieldsEmpty",
     {"", "", "", "", ""},
     {"message: % HCL niet ingevuld", "message: % H2O2 niet ingevuld",
      "message: gewenst totaal aantal ml niet ingevuld",
      "message: gewenste hoeveelheid HCL niet ingevuld",
      "message: gewenste hoeveelheid HH2O2 niet ingevuld", "Edit6=100.0",
      "fault: Invalid floating point operation"}},
    {"HclStockEmpty",
     {"", "35", "1000", "10", "3"},
     {"message: % HCL niet ingevuld", "Edit6=87.0", "fault: Floating point division by zero"}},
    // Blanks only is not empty: no warning, but it reads as 0 all the same.
    {"HclStockBlanks",
     {"   ", "35", "1000", "10", "3"},
     {"Edit6=87.0", "fault: Floating point division by zero"}},
    {"H2o2StockZeroWithZeroShare",
     {"30", "0", "1000", "10", "0"},
     {"Edit6=90.0", "fault: Invalid floating point operation"}},
    {"VolumeOverflowsWhileReading",
     {"30", "35", "1e400", "10", "3"},
     {"fault: Floating point overflow"}},
    // All five texts are read before any is judged.
    {"OverflowBeatsAnEarlierBadField",
     {"x", "35", "1000", "10", "-1e400"},
     {"fault: Floating point overflow"}},
    {"DivisionOverflows",
     {"1e-307", "35", "1000", "10", "3"},
     {"Edit6=87.0", "fault: Floating point overflow"}},
    // The shares sum to minus infinity: not above 100, so the water share faults.
    {"WaterShareOverflows",
     {"30", "35", "1000", "-1e308", "-1e308"},
     {"fault: Floating point overflow"}},
};
INSTANTIATE_TEST_SUITE_P(Faults, PressTest, ::testing::ValuesIn(kFaults), CaseName);

TEST(Press, ResultFieldTextsAreNeverRead) {
  testing::RecordingView view({"30", "35", "1000", "10", "3", "1e400", "x", "", "-"});
  EXPECT_EQ(view.Press(), (Events{"Edit6=87.0", "Edit7=581.0", "Edit8=333.3", "Edit9=85.7"}));
}

}  // namespace
}  // namespace vormalon
