// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Waits for the message box with the caption given and prints its text as
// the box holds it, in UTF-8; status 1 if none comes within two minutes.
// Wine's box copies nothing on Ctrl+C, as Windows' does, so the test reads
// the box from the inside, in the same Wine desktop.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The box's text is its one static control with text; the icon's has none.
BOOL CALLBACK TakeText(HWND child, LPARAM found) {
  wchar_t class_name[16] = {};
  GetClassNameW(child, class_name, 16);
  const int length = GetWindowTextLengthW(child);
  if (lstrcmpiW(class_name, L"Static") != 0 || length == 0) return TRUE;
  std::wstring& text = *reinterpret_cast<std::wstring*>(found);
  text.resize(static_cast<std::size_t>(length) + 1);
  text.resize(static_cast<std::size_t>(GetWindowTextW(child, text.data(), length + 1)));
  return FALSE;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: read_message_box CAPTION\n", stderr);
    return 2;
  }
  // The caption in the ANSI code page, as argv is.
  const int caption_length = MultiByteToWideChar(CP_ACP, 0, argv[1], -1, nullptr, 0);
  std::wstring caption(static_cast<std::size_t>(caption_length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, argv[1], -1, caption.data(), caption_length);
  // A message box is a dialog, of the dialogs' class.
  for (int tries = 0; tries < 1200; ++tries) {
    const HWND box = FindWindowW(L"#32770", caption.c_str());
    std::wstring text;
    if (box != nullptr && IsWindowVisible(box)) {
      EnumChildWindows(box, TakeText, reinterpret_cast<LPARAM>(&text));
      const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
      std::string utf8(static_cast<std::size_t>(size), '\0');
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                          nullptr, nullptr);
      std::fwrite(utf8.data(), 1, utf8.size(), stdout);
      return 0;
    }
    Sleep(100);
  }
  std::fprintf(stderr, "no box captioned \"%s\"\n", argv[1]);
  return 1;
}
