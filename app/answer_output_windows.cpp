// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows runs a program built for the GUI subsystem without a console, even
// from cmd or PowerShell, and hands it no console handles: what it writes on
// a standard stream is lost unless that stream was redirected. So the answer
// goes where it was redirected; else to the console of the program that
// started it; else, started with none (a double-click, a shortcut), into a
// box.
#include <windows.h>

#include <QString>
#include <cstdio>
#include <string>

#include "app/answer_output.h"
#include "ui/application_title.h"

namespace vormalon {

namespace {

// A redirection to a file, a pipe or a device such as NUL: the user chose
// where the answer goes, and the console must not take its place.
bool IsRedirected(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(handle);
  return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR;
}

// `file` reopened on the console of the process that started this one;
// nothing where that process has none.
std::FILE* ParentConsole(std::FILE* file) {
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return nullptr;
  // The C stream was opened at start without a handle to write through.
  if (std::FILE* reopened = std::freopen("CONOUT$", "w", file)) return reopened;
  // Wine's C library reopens no standard stream that started without a
  // handle; a stream of its own on the console does as well.
  return std::fopen("CONOUT$", "w");
}

// The system's own box: the command line is answered before the
// application object exists, and a Qt box would need one, made from the
// very arguments just refused, with its platform, display and fonts, for a
// few lines of text.
void ShowInBox(AnswerStream stream, std::string_view text) {
  // In the ANSI code page, as main's argv is, which a refused argument is
  // quoted from.
  QString shown = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
  // A box ends where its text does; the last line end would show as an
  // empty line below it.
  if (shown.endsWith(u'\n')) shown.chop(1);
  // Room for the longest path Windows allows.
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  // The caption of the program's other boxes.
  const QString title = ApplicationTitle(QString::fromStdWString(path));
  const UINT icon = stream == AnswerStream::kError ? MB_ICONERROR : 0;
  MessageBoxW(nullptr, shown.toStdWString().c_str(), title.toStdWString().c_str(), MB_OK | icon);
}

}  // namespace

void WriteAnswer(AnswerStream stream, std::string_view text) {
  const bool output = stream == AnswerStream::kOutput;
  std::FILE* file = output ? stdout : stderr;
  if (!IsRedirected(output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE)) file = ParentConsole(file);
  if (file == nullptr) {
    ShowInBox(stream, text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), file);
}

}  // namespace vormalon
