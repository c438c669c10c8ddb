/*
 * Supplies the list reader and word spellings that the shared conversion to text needs.
 */
#include "compiler/gs200/bin_to_txt.h"

#include "codelist/gs200/reader.h"
#include "codelist/gs200/words.h"
#include "compiler/walk/conversion_to_text.h"

int Conv_20_Bin_to_Txt(const RunSettings& run) {
  return ConvertToText(run, ReadList_200, Spelling(Word_200));
}
