/*
 * Converts a binary list to text by giving ConvertToText this format's reader and words.
 */
#include "compiler/gs199/bin_to_txt.h"

#include "codelist/gs199/reader.h"
#include "codelist/gs199/words.h"
#include "compiler/walk/conversion_to_text.h"

int Conv_19_Bin_to_Txt(const RunSettings& run) {
  return ConvertToText(run, ReadList_199, Spelling(Word_199));
}
