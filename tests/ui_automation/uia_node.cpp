// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui_automation/uia_node.h"

#include <oleauto.h>

// MinGW-w64's headers leave out the flat API's pattern calls, which
// uiautomationcore.dll exports as Windows documents them.
extern "C" {
HRESULT WINAPI UiaGetPatternProvider(HUIANODE node, PATTERNID pattern, HUIAPATTERNOBJECT* object);
HRESULT WINAPI ValuePattern_SetValue(HUIAPATTERNOBJECT object, LPCWSTR value);
HRESULT WINAPI InvokePattern_Invoke(HUIAPATTERNOBJECT object);
}

namespace uia {

namespace {

// The raw view, as the program's providers give it, with no view filtering
// the labels away.
UiaCondition kEveryElement{ConditionType_True};

// Clears its VARIANT on every way out of a function, freeing the string or array in it. Not
// copyable, since two copies would free the same contents.
struct Variant {
  VARIANT value;
  Variant() { VariantInit(&value); }
  ~Variant() { VariantClear(&value); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
};

}  // namespace

// Each Node owns its handle, taken over in FromWindow or Descendants, and gives it back here.
Node::~Node() {
  if (node_ != nullptr) UiaNodeRelease(node_);
}

std::optional<Node> Node::FromWindow(HWND window) {
  HUIANODE node = nullptr;
  if (FAILED(UiaNodeFromHandle(window, &node)) || node == nullptr) return std::nullopt;
  return Node(node);
}

// Collects everything below this node, at any depth, without the node itself. A failed search
// gives an empty list, just as an element with nothing in it does.
std::vector<Node> Node::Descendants() const {
  UiaCacheRequest request{};
  request.pViewCondition = &kEveryElement;
  // Each element found brings only itself, not its children, and in full mode, so that its
  // properties and patterns can still be asked for later.
  request.Scope = TreeScope_Element;
  request.automationElementMode = AutomationElementMode_Full;
  UiaFindParams find{};
  // No limit to the depth, and with FindFirst off the search does not stop at the first match.
  find.MaxDepth = -1;
  find.FindFirst = FALSE;
  find.ExcludeRoot = TRUE;
  find.pFindCondition = &kEveryElement;
  SAFEARRAY* found = nullptr;
  SAFEARRAY* offsets = nullptr;
  SAFEARRAY* structures = nullptr;
  std::vector<Node> nodes;
  if (FAILED(UiaFind(node_, &find, &request, &found, &offsets, &structures)) || found == nullptr) {
    return nodes;
  }
  // One row per element, its node first: [element][column].
  LONG first = 0;
  // Below `first`, so that the loop runs over no rows if the bounds cannot be read. The upper
  // bound is inclusive.
  LONG last = -1;
  SafeArrayGetLBound(found, 1, &first);
  SafeArrayGetUBound(found, 1, &last);
  for (LONG row = first; row <= last; ++row) {
    LONG index[2] = {row, 0};
    Variant cell;
    // A row that cannot be read is left out, and the rest are still returned.
    if (FAILED(SafeArrayGetElement(found, index, &cell.value))) continue;
    HUIANODE node = nullptr;
    if (SUCCEEDED(UiaHUiaNodeFromVariant(&cell.value, &node)) && node != nullptr) {
      // The node now belongs to us, not to the variant.
      VariantInit(&cell.value);
      nodes.emplace_back(node);
    }
  }
  // All three arrays are ours to free, though only the first is read.
  SafeArrayDestroy(found);
  if (offsets != nullptr) SafeArrayDestroy(offsets);
  if (structures != nullptr) SafeArrayDestroy(structures);
  return nodes;
}

// Asks the element anew at each call and keeps nothing, which is why polling one Node sees its
// focus change. On failure the variant is empty, and the type checks in the callers turn that into
// their defaults. The caller must clear the result, which they do by putting it in a Variant.
VARIANT Node::Property(PROPERTYID property) const {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(UiaGetPropertyValue(node_, property, &value))) VariantInit(&value);
  return value;
}

std::wstring Node::Name() const { return String(UIA_NamePropertyId); }

std::wstring Node::AutomationId() const { return String(UIA_AutomationIdPropertyId); }

std::wstring Node::String(PROPERTYID property) const {
  Variant value;
  value.value = Property(property);
  // Any other type, such as the marker for an unsupported property, reads as an empty string.
  if (value.value.vt != VT_BSTR || value.value.bstrVal == nullptr) return {};
  // A BSTR carries its own length, so the text is not cut at a null inside it.
  return {value.value.bstrVal, SysStringLen(value.value.bstrVal)};
}

int Node::ControlType() const {
  Variant value;
  value.value = Property(UIA_ControlTypePropertyId);
  // 0 is no control type's id, so an element that does not tell its type matches none that is
  // looked for.
  return value.value.vt == VT_I4 ? value.value.lVal : 0;
}

bool Node::Bool(PROPERTYID property) const {
  Variant value;
  value.value = Property(property);
  // VARIANT_TRUE is -1, not 1, so the test is against VARIANT_FALSE.
  return value.value.vt == VT_BOOL && value.value.boolVal != VARIANT_FALSE;
}

bool Node::IsKeyboardFocusable() const { return Bool(UIA_IsKeyboardFocusablePropertyId); }

bool Node::HasKeyboardFocus() const { return Bool(UIA_HasKeyboardFocusPropertyId); }

// UI Automation gives left, top, width and height as doubles: 10, 20, 100, 30 becomes left 10, top
// 20, right 110, bottom 50, whose middle ClickAt finds at 60, 35. Without a readable rectangle the
// result is all zeros.
RECT Node::BoundingRectangle() const {
  Variant value;
  value.value = Property(UIA_BoundingRectanglePropertyId);
  RECT rect{};
  if (value.value.vt != (VT_R8 | VT_ARRAY) || value.value.parray == nullptr) return rect;
  double* edges = nullptr;
  if (FAILED(SafeArrayAccessData(value.value.parray, reinterpret_cast<void**>(&edges))))
    return rect;
  rect.left = static_cast<LONG>(edges[0]);
  rect.top = static_cast<LONG>(edges[1]);
  // Added before rounding down: 10.5 and 20.5 give 31, where rounding each first would give 30.
  rect.right = static_cast<LONG>(edges[0] + edges[2]);
  rect.bottom = static_cast<LONG>(edges[1] + edges[3]);
  // Needed before the Variant goes, as an array still locked cannot be destroyed.
  SafeArrayUnaccessData(value.value.parray);
  return rect;
}

std::wstring Node::Value() const { return String(UIA_ValueValuePropertyId); }

// Null when the call fails or the element lacks the pattern. Otherwise the caller has to release
// the object with UiaPatternRelease.
HUIAPATTERNOBJECT Node::Pattern(PATTERNID pattern) const {
  HUIAPATTERNOBJECT object = nullptr;
  if (FAILED(UiaGetPatternProvider(node_, pattern, &object))) return nullptr;
  return object;
}

// True means that the provider took the call; what the field then holds is for Value to tell.
bool Node::SetValue(const std::wstring& value) const {
  HUIAPATTERNOBJECT object = Pattern(UIA_ValuePatternId);
  if (object == nullptr) return false;
  const bool set = SUCCEEDED(ValuePattern_SetValue(object, value.c_str()));
  UiaPatternRelease(object);
  return set;
}

// Presses through the provider, with neither the mouse nor the keyboard focus involved.
bool Node::Invoke() const {
  HUIAPATTERNOBJECT object = Pattern(UIA_InvokePatternId);
  if (object == nullptr) return false;
  const bool invoked = SUCCEEDED(InvokePattern_Invoke(object));
  UiaPatternRelease(object);
  return invoked;
}

std::wstring Node::Describe() const {
  return ControlTypeName(ControlType()) + L" \"" + Name() + L"\"";
}

// CheckTabOrder compares these names as well as printing them, so two types must not share one. A
// type not listed keeps its number, as in "type 50002".
std::wstring ControlTypeName(int type) {
  switch (type) {
    case UIA_ButtonControlTypeId:
      return L"Button";
    case UIA_EditControlTypeId:
      return L"Edit";
    case UIA_TextControlTypeId:
      return L"Text";
    case UIA_WindowControlTypeId:
      return L"Window";
    case UIA_PaneControlTypeId:
      return L"Pane";
    default:
      return L"type " + std::to_wstring(type);
  }
}

}  // namespace uia
