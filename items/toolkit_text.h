#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

/// Item and style texts are 8-bit characters: each byte is the character of that code.
/// For text on screen only; a file name goes through To_Toolkit_Path.
inline wxString To_Toolkit_Text(const std::string& text) {
  return wxString(text.data(), wxConvISO8859_1, text.size());
}

/// A file name as the toolkit takes one: it opens the file under the very bytes
/// given, whatever they are. Uses the toolkit's file-name conversion, which it sets
/// up when it starts (and which carries bytes that are no UTF-8 as well).
inline wxString To_Toolkit_Path(const std::string& bytes) {
  return wxString(bytes.data(), wxConvFile, bytes.size());
}

/// The most characters of an item text that a window title, label or list entry
/// takes. A name of megabytes in full keeps the window manager busy for seconds at
/// every redraw of its title bar; no screen shows more than this anyway.
inline constexpr std::size_t SHOWN_TEXT_LIMIT = 1000;

/// An item text as a window shows it: its first SHOWN_TEXT_LIMIT characters. The
/// record keeps the whole text, and so does its file.
inline wxString To_Shown_Text(const std::string& text) {
  return To_Toolkit_Text(text.substr(0, SHOWN_TEXT_LIMIT));
}

inline std::string From_Toolkit_Text(const wxString& text) {
  const wxCharBuffer bytes = text.mb_str(wxConvISO8859_1);
  return std::string(bytes.data(), bytes.length());
}
