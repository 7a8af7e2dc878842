// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Button1Click with any five texts: the input is the texts of Edit1 to Edit5
// separated by newlines (missing ones are empty; Edit5 takes the rest). The
// press must end in results, a message or an ArithmeticFault, in the order
// of the calculation's steps, and write nothing but number texts.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arithmetic_fault.h"
#include "calc/mixture.h"
#include "calc/number_text.h"
#include "check.h"
#include "number_syntax.h"
#include "recording_view.h"

namespace {

using vormalon::Field;
using vormalon::fuzz::Event;
using vormalon::fuzz::Fail;
using vormalon::fuzz::Message;
using vormalon::fuzz::Write;

constexpr std::array<const char*, 5> kEmptyMessages = {
    "% HCL niet ingevuld",
    "% H2O2 niet ingevuld",
    "gewenst totaal aantal ml niet ingevuld",
    "gewenste hoeveelheid HCL niet ingevuld",
    "gewenste hoeveelheid HH2O2 niet ingevuld",
};
constexpr std::array<const char*, 5> kSubjects = {
    "% HCL",
    "% H2O2",
    "gewenst totaal aantal ml",
    "gewenste hoeveelheid HCL",
    "gewenste hoeveelheid H2O2",
};
constexpr const char* kNotANumber = " is geen geldig getal (gebruik een punt als decimaalteken)";
constexpr const char* kTooWeak = "concentraties toe tevoegen middelen te klein";

std::array<std::string, 5> Decode(std::string_view data) {
  std::array<std::string, 5> texts;
  for (std::size_t field = 0; field < 4; ++field) {
    const std::size_t end = data.find('\n');
    texts[field] = data.substr(0, end);
    data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
  }
  texts[4] = data;
  return texts;
}

std::string Describe(const std::array<std::string, 5>& texts) {
  std::string described = "Button1Click on";
  for (const std::string& text : texts) described += " " + vormalon::fuzz::Quoted(text);
  return described;
}

std::string Describe(const std::vector<Event>& events) {
  std::string described = "events:";
  for (const Event& event : events) {
    described += event.kind == Event::Kind::kWrite
                     ? " Edit" + std::to_string(static_cast<int>(event.field)) + "=" +
                           vormalon::fuzz::Quoted(event.text)
                     : " message " + vormalon::fuzz::Quoted(event.text);
  }
  return described;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Padding fills up to the width and never further.
bool IsPadding(std::size_t blanks, std::size_t size, std::size_t width) {
  return blanks == 0 || size == width;
}

// "d.dE+dddd" and longer: the scientific form of a huge magnitude.
bool IsScientific(std::string_view text) {
  const std::size_t e = text.find('E');
  if (e == std::string_view::npos || e < 3 || text[0] < '1' || text[0] > '9' || text[1] != '.')
    return false;
  const std::string_view exponent = text.substr(e + 1);
  return AllDigits(text.substr(2, e - 2)) && exponent.size() == 5 &&
         (exponent[0] == '+' || exponent[0] == '-') && AllDigits(exponent.substr(1));
}

// "0.0", "87.0", "333.3": no leading zeros, one decimal.
bool IsFixedOneDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point + 2 != text.size()) return false;
  const std::string_view integer = text.substr(0, point);
  return AllDigits(integer) && (integer.size() == 1 || integer[0] != '0') &&
         AllDigits(text.substr(point + 1));
}

// A result text as FormatFixed writes it with one decimal.
bool IsResultText(std::string_view text, std::size_t width) {
  const std::size_t blanks = text.find_first_not_of(' ');
  if (blanks == std::string_view::npos) return false;
  std::string_view body = text.substr(blanks);
  if (body == "Nan" || body == "+Inf" || body == "-Inf")
    return IsPadding(blanks, text.size(), width);
  const bool negative = body[0] == '-';
  if (negative) body.remove_prefix(1);
  if (body.find('E') != std::string_view::npos) {
    // The scientific form starts with its sign, a blank for a positive value.
    if (!negative && blanks == 0) return false;
    return IsPadding(negative ? blanks : blanks - 1, text.size(), width) && IsScientific(body);
  }
  return IsPadding(blanks, text.size(), width) && IsFixedOneDecimal(body);
}

// Where the press must stop before step 4, if it must, worked out from the
// texts alone: each field's own reading (its correctness is the other
// fuzzers' business) and the plain syntax for "something after the number".
struct Stop {
  bool overflow;
  std::optional<std::string> message;
};

Stop StopBeforeWaterShare(const std::array<std::string, 5>& texts, std::array<double, 5>& values) {
  for (std::size_t field = 0; field < 5; ++field) {
    try {
      values[field] = vormalon::ReadNumber(texts[field]).value;
    } catch (const vormalon::ArithmeticFault&) {
      return {true, std::nullopt};
    }
  }
  for (std::size_t field = 0; field < 5; ++field) {
    const vormalon::fuzz::SyntaxMatch match = vormalon::fuzz::MatchNumber(texts[field]);
    if (texts[field].find_first_not_of(' ', match.number_end) != std::string::npos) {
      return {false, std::string(kSubjects[field]) + kNotANumber};
    }
  }
  if (values[0] > 100) return {false, "concentratie toe te voegen HCL > 100%"};
  if (values[1] > 100) return {false, "concentratie toe te voegen H2O2 > 100%"};
  if (values[3] + values[4] > 100) {
    return {false, "gewenste hoeveelheid HCL + gewenste hoeveelheid H2O2 is groter dan 100%"};
  }
  return {false, std::nullopt};
}

bool IsFaultMessage(std::string_view what) {
  return what == "Floating point division by zero" || what == "Invalid floating point operation" ||
         what == "Floating point overflow";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::array<std::string, 5> texts =
      Decode(std::string_view(reinterpret_cast<const char*>(data), size));
  vormalon::fuzz::RecordingView view(texts);
  std::optional<std::string> fault;
  try {
    vormalon::Button1Click(view);
  } catch (const vormalon::ArithmeticFault& raised) {
    fault = raised.what();
  }
  const std::vector<Event>& events = view.events();
  const auto fail = [&](std::string_view property) {
    Fail(property,
         Describe(texts) + "\n    " + Describe(events) + (fault ? "\n    fault: " + *fault : ""));
  };
  if (view.read_a_result()) fail("read a result field");

  std::vector<Event> expected;
  for (std::size_t field = 0; field < 5; ++field) {
    if (texts[field].empty()) expected.push_back(Message(kEmptyMessages[field]));
  }
  std::array<double, 5> values{};
  const Stop stop = StopBeforeWaterShare(texts, values);
  const double wanted = values[3] + values[4];
  if (stop.overflow || (!stop.message && std::isinf(wanted))) {
    // Reading a number beyond the double range, or adding the two wanted
    // shares to beyond it, faults before anything is written.
    if (fault != "Floating point overflow" || events != expected)
      fail("no overflow fault before any write");
    return 0;
  }
  if (stop.message) {
    expected.push_back(Message(*stop.message));
    if (fault || events != expected) fail("not stopped by the one message before the volumes");
    return 0;
  }

  expected.push_back(Write(Field::Edit6, vormalon::FormatFixed(100 - wanted, 3, 1)));
  if (events.size() < expected.size() ||
      !std::equal(expected.begin(), expected.end(), events.begin())) {
    fail("the water share is not the first write");
  }
  if (fault) {
    if (!IsFaultMessage(*fault)) fail("a fault with a message of its own");
    if (events.size() != expected.size()) fail("writes after the fault");
    return 0;
  }
  const std::array<Field, 3> volumes = {Field::Edit7, Field::Edit8, Field::Edit9};
  if (events.size() < expected.size() + volumes.size()) fail("the volumes are not all written");
  for (std::size_t i = 0; i < volumes.size(); ++i) {
    const Event& event = events[expected.size() + i];
    if (event.kind != Event::Kind::kWrite || event.field != volumes[i] ||
        !IsResultText(event.text, 4)) {
      fail("the volumes are not written in order as number texts");
    }
  }
  if (!IsResultText(events[expected.size() - 1].text, 3))
    fail("the water share is not a number text");

  // A water volume below zero shows a "-" and then, as the last thing, the
  // message; one within rounding of zero shows " 0.0" and no message.
  const std::size_t after = expected.size() + volumes.size();
  const bool negative_water = events[expected.size()].text.find('-') != std::string::npos;
  const std::vector<Event> tail(events.begin() + static_cast<std::ptrdiff_t>(after), events.end());
  if (tail != (negative_water ? std::vector<Event>{Message(kTooWeak)} : std::vector<Event>{})) {
    fail("the too-weak message does not follow exactly a negative water volume");
  }
  return 0;
}
