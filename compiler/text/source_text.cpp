/*
 * Reads File1 twice: raw, to count end lines even beyond a Ctrl-Z byte, then reopened from its
 * start as DOS text.
 */
#include "compiler/text/source_text.h"

int SourceText::Open(uint64_t* end_lines) {
  if (!reader.Open(File1, LineReader::kRaw)) return 1;
  *end_lines = 0;
  for (reader.ReadLine(data); !reader.Ended(); reader.ReadLine(data)) {
    if (IsEndLine(data)) ++*end_lines;
  }
  if (reader.Failed()) return 1;
  return reader.Open(File1, LineReader::kDosText) ? 0 : 1;
}
