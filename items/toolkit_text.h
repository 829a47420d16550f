#pragma once

#include <wx/string.h>

#include <string>

/// Item and style texts are 8-bit characters: each byte is the character of that code.
inline wxString To_Toolkit_Text(const std::string& text) {
  return wxString(text.data(), wxConvISO8859_1, text.size());
}

inline std::string From_Toolkit_Text(const wxString& text) {
  const wxCharBuffer bytes = text.mb_str(wxConvISO8859_1);
  return std::string(bytes.data(), bytes.length());
}
