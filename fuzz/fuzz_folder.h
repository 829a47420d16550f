#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>
#include <string>

/// One scratch folder per fuzzer process, emptied before each input.
const std::filesystem::path& Fuzz_Folder();
void Empty_Fuzz_Folder();

/// Files from the input: a name (often ending in a tag of the given list) and
/// bytes for each, until the input runs out; some become folders.
void Write_Fuzzed_Files(FuzzedDataProvider& input, const std::filesystem::path& folder,
                        std::initializer_list<const char*> endings);
