// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads vormalon.exe as a Windows screen reader does, through UI
// Automation, from a process of its own: what is announced for the window,
// each field, label and the button, where the focus goes as Tab is pressed,
// and the message and error boxes of a press with every field empty. Where
// the platform provides the controls' patterns, it also makes the example
// press through UI Automation alone and reads the results back.
//
// Usage: ui_automation_test [PROGRAM]
//   PROGRAM  vormalon.exe to start; by default the one beside this program
// Ends with 0 when every check holds, 1 when one fails, and 77 where the
// platform has no UI Automation client to test with.
#include <windows.h>

// After windows.h, which it needs.
#include <uiautomation.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/ui_automation/focus_events.h"
#include "tests/ui_automation/keyboard.h"
#include "tests/ui_automation/report.h"
#include "tests/ui_automation/started_program.h"
#include "tests/ui_automation/uia_node.h"

namespace {

using namespace std::chrono_literals;
using uia::Node;

constexpr int kSkipped = 77;

struct Field {
  int number;
  const wchar_t* caption;
};

// Each field is named by the caption beside it, as on every platform.
constexpr Field kFields[] = {
    {1, L"% HCL"},
    {2, L"% H2O2"},
    {3, L"gewenst totaal aantal ml"},
    {4, L"gewenste  hoeveelheid HCL(%)"},
    {5, L"gewenste hoeveelheid H2O2(%)"},
    {6, L"H2O(%)(wordt berekend)"},
    {7, L"aantal ml H2O"},
    {8, L"aantal ml HCL"},
    {9, L"aantal ml H2O2"},
};
constexpr const wchar_t* kHeading = L"toe te voegen middelen";
constexpr const wchar_t* kButton = L"Bereken";

// Where Tab takes the focus from Edit1, round to Edit1 again.
constexpr int kTabOrder[] = {2, 3, 0, 4, 5, 6, 7, 8, 9, 1};

// What a press with every field empty shows, box after box.
constexpr const wchar_t* kEmptyPressBoxes[] = {
    L"% HCL niet ingevuld",
    L"% H2O2 niet ingevuld",
    L"gewenst totaal aantal ml niet ingevuld",
    L"gewenste hoeveelheid HCL niet ingevuld",
    L"gewenste hoeveelheid HH2O2 niet ingevuld",
    L"Invalid floating point operation.",
};

struct Typed {
  int field;
  const wchar_t* text;
};
constexpr Typed kExample[] = {{1, L"30"}, {2, L"35"}, {3, L"1000"}, {4, L"10"}, {5, L"3"}};
constexpr Typed kExampleResults[] = {{6, L"87.0"}, {7, L"581.0"}, {8, L"333.3"}, {9, L"85.7"}};

std::wstring CaptionOf(int field) {
  if (field == 0) return kButton;
  return kFields[field - 1].caption;
}

int ControlTypeOf(int field) {
  return field == 0 ? UIA_ButtonControlTypeId : UIA_EditControlTypeId;
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

const Node* Find(const std::vector<Node>& nodes, int control_type, const std::wstring& name) {
  auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& node) {
    return node.ControlType() == control_type && node.Name() == name;
  });
  return found == nodes.end() ? nullptr : &*found;
}

std::wstring Listed(const std::vector<Node>& nodes) {
  std::wstring list;
  for (const Node& node : nodes) list += (list.empty() ? L"" : L", ") + node.Describe();
  return list.empty() ? L"nothing" : list;
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void CheckMainWindow(Report& report, const Node& window, const std::vector<Node>& elements) {
  report.Step(L"the main window's elements");
  report.Expect(
      window.ControlType() == UIA_WindowControlTypeId && window.Name() == L"Vormalon v1.00",
      L"the main window is announced as " + window.Describe() + L", not Window \"Vormalon v1.00\"");
  for (const Field& field : kFields) {
    const Node* edit = Find(elements, UIA_EditControlTypeId, field.caption);
    if (!report.Expect(edit != nullptr, L"no Edit named " + Quoted(field.caption))) continue;
    const std::wstring id = L"Edit" + std::to_wstring(field.number);
    report.Expect(EndsWith(edit->AutomationId(), L"." + id),
                  L"the Edit named " + Quoted(field.caption) + L" is " + edit->AutomationId() +
                      L", not " + id);
    report.Expect(edit->IsKeyboardFocusable(),
                  L"the Edit named " + Quoted(field.caption) + L" cannot take the keyboard focus");
  }
  std::vector<std::wstring> labels{kHeading};
  for (const Field& field : kFields) labels.emplace_back(field.caption);
  for (const std::wstring& label : labels) {
    report.Expect(Find(elements, UIA_TextControlTypeId, label) != nullptr,
                  L"no Text element " + Quoted(label));
  }
  const Node* button = Find(elements, UIA_ButtonControlTypeId, kButton);
  report.Expect(button != nullptr && button->IsKeyboardFocusable(),
                L"no Button \"Bereken\" that can take the keyboard focus");
  report.Say(L"read the window and the " + std::to_wstring(elements.size()) + L" elements in it");
}

// The focus as UI Automation announces it must follow the keys.
bool CheckTabOrder(Report& report, uia::FocusEvents& focus, const std::vector<Node>& elements) {
  report.Step(L"the focus following Tab");
  for (int field : kTabOrder) {
    uia::PressKey(VK_TAB);
    const std::wstring wanted =
        uia::ControlTypeName(ControlTypeOf(field)) + L" " + Quoted(CaptionOf(field));
    const auto focused = focus.Next(10s);
    if (!report.Expect(focused.has_value(),
                       L"no focus change announced after Tab, towards " + wanted)) {
      return false;
    }
    const std::wstring got =
        uia::ControlTypeName(focused->control_type) + L" " + Quoted(focused->name);
    if (!report.Expect(got == wanted, L"Tab took the focus to " + got + L", not to " + wanted)) {
      return false;
    }
    const Node* node = Find(elements, ControlTypeOf(field), CaptionOf(field));
    report.Expect(node != nullptr && node->HasKeyboardFocus(),
                  wanted + L" does not report the keyboard focus");
  }
  report.Say(L"the focus followed Tab through all ten, back to Edit \"% HCL\"");
  return true;
}

// Each box is a window of its own, captioned with the program's title, its
// text and its focused "OK" announced as a reader reads them.
void CheckBoxes(Report& report, StartedProgram& program) {
  HWND previous = nullptr;
  for (const wchar_t* message : kEmptyPressBoxes) {
    report.Step(L"the box " + Quoted(message));
    const HWND box = program.WaitForWindow(L"vormalon", previous, 30s);
    if (!report.Expect(box != nullptr, L"no box captioned \"vormalon\" for " + Quoted(message)))
      return;
    const auto node = Node::FromWindow(box);
    if (!report.Expect(node.has_value(), L"UI Automation gives no element for the box")) return;
    // A box just shown may not yet list all it holds.
    std::vector<Node> elements;
    const Node* text = nullptr;
    program.Eventually(
        [&] {
          elements = node->Descendants();
          text = Find(elements, UIA_TextControlTypeId, message);
          return text != nullptr;
        },
        5s);
    bool read = report.Expect(
        node->ControlType() == UIA_WindowControlTypeId && node->Name() == L"vormalon",
        L"the box is announced as " + node->Describe() + L", not Window \"vormalon\"");
    read = report.Expect(text != nullptr, L"the box has no Text element " + Quoted(message) +
                                              L"; it holds " + Listed(elements)) &&
           read;
    // Without a window manager under Wine, a box is active only once clicked;
    // the text takes no focus from "OK".
    program.BringToFront(box);
    if (text != nullptr) uia::ClickAt(text->BoundingRectangle());
    const Node* ok = Find(elements, UIA_ButtonControlTypeId, L"OK");
    read = report.Expect(
               ok != nullptr && program.Eventually([&] { return ok->HasKeyboardFocus(); }, 5s),
               L"the box " + Quoted(message) + L" has no focused Button \"OK\"") &&
           read;
    if (read) report.Say(L"box \"vormalon\": Text " + Quoted(message) + L", Button \"OK\" focused");
    uia::PressKey(VK_RETURN);
    report.Expect(program.WaitUntilGone(box, 10s),
                  L"the box " + Quoted(message) + L" did not close");
    previous = box;
  }
}

// Only through the patterns, as a reader's user fills in a form.
void CheckExamplePress(Report& report, const std::vector<Node>& elements) {
  report.Step(L"the example press through ValuePattern and InvokePattern");
  for (const Typed& typed : kExample) {
    const Node* edit = Find(elements, UIA_EditControlTypeId, CaptionOf(typed.field));
    report.Expect(edit != nullptr && edit->SetValue(typed.text),
                  L"ValuePattern could not set " + Quoted(CaptionOf(typed.field)));
  }
  const Node* button = Find(elements, UIA_ButtonControlTypeId, kButton);
  if (!report.Expect(button != nullptr && button->Invoke(),
                     L"InvokePattern could not press \"Bereken\"")) {
    return;
  }
  for (const Typed& result : kExampleResults) {
    const Node* edit = Find(elements, UIA_EditControlTypeId, CaptionOf(result.field));
    const std::wstring value = edit != nullptr ? edit->Value() : L"";
    report.Expect(value == result.text, Quoted(CaptionOf(result.field)) + L" reads " +
                                            Quoted(value) + L", not " + Quoted(result.text));
  }
  report.Say(L"the example press through the patterns read 87.0, 581.0, 333.3 and 85.7");
}

// Every element is let go before the program ends: Wine's client crashes
// when it lets go of an element whose program has gone.
void ReadWindow(Report& report, StartedProgram& program, IUIAutomation& automation, HWND window,
                bool patterns) {
  const auto node = Node::FromWindow(window);
  if (!report.Expect(node.has_value(), L"UI Automation gives no element for the window")) return;
  const std::vector<Node> elements = node->Descendants();
  CheckMainWindow(report, *node, elements);

  uia::FocusEvents* focus = uia::FocusEvents::Listen(automation);
  report.Expect(focus != nullptr, L"UI Automation takes no focus handler");
  const Node* first = Find(elements, UIA_EditControlTypeId, kFields[0].caption);
  if (focus != nullptr && first != nullptr) {
    program.BringToFront(window);
    uia::ClickAt(first->BoundingRectangle());
    report.Expect(program.Eventually([&] { return first->HasKeyboardFocus(); }, 10s),
                  L"Edit \"% HCL\" does not take the focus on a click");
    program.Settle();
    focus->Forget();
    if (CheckTabOrder(report, *focus, elements)) {
      // Three Tabs from Edit1 reach the button, which Space presses.
      for (int step = 0; step < 3; ++step) uia::PressKey(VK_TAB);
      const Node* button = Find(elements, UIA_ButtonControlTypeId, kButton);
      if (report.Expect(button != nullptr &&
                            program.Eventually([&] { return button->HasKeyboardFocus(); }, 10s),
                        L"three Tabs from Edit \"% HCL\" do not reach \"Bereken\"")) {
        uia::PressKey(VK_SPACE);
        CheckBoxes(report, program);
      }
    }
    focus->Stop();
  }
  if (patterns) CheckExamplePress(report, elements);
}

IUIAutomation* CreateAutomation(HRESULT& result) {
  IUIAutomation* automation = nullptr;
  result = CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                            __uuidof(IUIAutomation), reinterpret_cast<void**>(&automation));
  return SUCCEEDED(result) ? automation : nullptr;
}

int Run(Report& report, const std::wstring& program_path) {
  const std::wstring wine = WineVersion();
  report.Say(L"platform: " + WindowsVersion() + (wine.empty() ? L"" : L", under Wine " + wine));
  HRESULT created = S_OK;
  IUIAutomation* automation = CreateAutomation(created);
  if (automation == nullptr) {
    // Wine 8 registers no client; its flat API, which would answer, then
    // deadlocks the window's thread in the first search of its tree.
    if (!wine.empty()) {
      report.Say(L"SKIP: Wine " + wine + L" has no UI Automation client (CUIAutomation: " +
                 Hex(created) + L"); its UI Automation cannot be read without hanging the window");
      return kSkipped;
    }
    report.Expect(false, L"no UI Automation client (CUIAutomation: " + Hex(created) + L")");
    return 1;
  }

  StartedProgram program(report);
  report.Step(L"the start of " + program_path);
  const HWND window = program.Start(program_path, L"Vormalon v1.00", 60s);
  if (!report.Expect(window != nullptr, L"the window \"Vormalon v1.00\" did not appear")) return 1;
  ReadWindow(report, program, *automation, window, wine.empty());
  if (!wine.empty()) {
    report.Say(
        L"LEFT OUT under Wine, which has no ValuePattern or InvokePattern: the fields' values, "
        L"and the example press through the patterns; the run on Windows covers them");
  }
  report.Step(L"closing the window");
  report.Expect(program.Close(30s),
                L"the program did not end with status 0 when its window closed");
  automation->Release();
  return report.Failed() ? 1 : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Report report(180s);
  // Rectangles from UI Automation and the cursor's place in one kind of
  // pixel, the screen's own, at any scale.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  const std::wstring program = argc > 1 ? argv[1] : ProgramBesideThis(L"vormalon.exe");
  const int status = Run(report, program);
  report.Say(status == 0 ? L"PASS" : status == kSkipped ? L"SKIPPED" : L"FAIL");
  report.Finish();
  CoUninitialize();
  return status;
}
