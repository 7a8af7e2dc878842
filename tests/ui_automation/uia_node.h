// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One element of a window as UI Automation's flat client API gives it to a
// screen reader: its type, name and state, read from the program's own
// provider across processes.
#ifndef VORMALON_TESTS_UI_AUTOMATION_UIA_NODE_H_
#define VORMALON_TESTS_UI_AUTOMATION_UIA_NODE_H_

#include <windows.h>

// After windows.h, which it needs.
#include <uiautomation.h>

#include <optional>
#include <string>
#include <vector>

namespace uia {

class Node {
 public:
  explicit Node(HUIANODE node) : node_(node) {}
  Node(Node&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
  Node& operator=(Node&&) = delete;
  Node(const Node&) = delete;
  ~Node();

  static std::optional<Node> FromWindow(HWND window);

  // Every element below this one, in the order of the tree.
  std::vector<Node> Descendants() const;

  std::wstring Name() const;
  int ControlType() const;
  std::wstring AutomationId() const;
  bool IsKeyboardFocusable() const;
  bool HasKeyboardFocus() const;
  RECT BoundingRectangle() const;
  // The element's value through its ValuePattern; only where the platform
  // provides patterns.
  std::wstring Value() const;
  bool SetValue(const std::wstring& value) const;
  bool Invoke() const;

  // What a screen reader says for it, for messages: "Edit \"% HCL\"".
  std::wstring Describe() const;

 private:
  VARIANT Property(PROPERTYID property) const;
  std::wstring String(PROPERTYID property) const;
  bool Bool(PROPERTYID property) const;
  HUIAPATTERNOBJECT Pattern(PATTERNID pattern) const;

  HUIANODE node_;
};

std::wstring ControlTypeName(int type);

}  // namespace uia

#endif  // VORMALON_TESTS_UI_AUTOMATION_UIA_NODE_H_
