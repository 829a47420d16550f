/*
 * Returns a picture file's bytes only when they can be read and the PNG guard accepts them.
 */
#include "windows/picture/picture_guard.h"

#include "platform/readable_file.h"

std::optional<std::string> Read_Guarded_Png(const std::string& path) {
  std::string bytes;
  if (!platform::Read_Readable_File(path, bytes) || !Is_Guarded_Png(bytes)) return std::nullopt;
  return bytes;
}
