// uploader/test_files.h - files for the tests: a fresh temporary folder per
// case, and whole files written and read as bytes.
#ifndef UPLOADER_TEST_FILES_H_
#define UPLOADER_TEST_FILES_H_

#include <string>

// Creates a new, empty folder under root (by default $TMPDIR, or /tmp when
// unset) and returns its path; an empty string when that fails.
std::string MakeTempDir(const char* root = nullptr);

// Removes the folder and everything in it.
void RemoveTree(const std::string& path);

// Writes bytes as the whole file at path (created or emptied). 1 on failure.
int WriteBytes(const std::string& path, const std::string& bytes);

// The whole file at path as bytes; empty when it cannot be read.
std::string ReadBytes(const std::string& path);

#endif  // UPLOADER_TEST_FILES_H_
