#include "compiler/gs200/bin_to_txt.h"

#include "codelist/gs200/reader.h"
#include "codelist/gs200/words.h"
#include "compiler/walk/conversion_to_text.h"

namespace {

const Spelling kWords(Word_200);

}  // namespace

int Conv_20_Bin_to_Txt(const RunSettings& run) { return ConvertToText(run, ReadList_200, kWords); }
