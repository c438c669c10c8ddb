/*
 * Holds the table that ties a ROM type number to its rules, writer, reader, limits and upload
 * hint, with a lookup by number and two texts built from the rows. A type's own code is reached
 * through the functions held in its row, so a new row shows up in the lookup and in both texts
 * without a change to them.
 */
#include "compiler/rom_types/rom_types.h"

#include "codelist/gs199/format.h"
#include "codelist/gs199/reader.h"
#include "codelist/gs199/words.h"
#include "codelist/gs199/writer.h"
#include "codelist/gs200/format.h"
#include "codelist/gs200/reader.h"
#include "codelist/gs200/words.h"
#include "codelist/gs200/writer.h"
#include "compiler/console/print.h"

namespace {

// Gives a row a plain function to hold for its writer class; no writer exists until that function
// is called.
template <class Writer>
std::unique_ptr<ListWriter> New() {
  return std::make_unique<Writer>();
}

void HowToUpload_199(const RunSettings& run) {
  Print(run.console,
        "\nPlease Refer To The Tallix.txt File For Info"
        "\nOn How To Upload This File To Your Shark");
}

// The destination goes into the command as it was given: out.bin shows "veltrup out.bin 80070000 2
// (IO PORT)".
void HowToUpload_200(const RunSettings& run) {
  Print(run.console, "\nType In This Line To Upload This File To The Shark:\n\nveltrup ",
        run.destination, " 80070000 2 (IO PORT)");
}

}  // namespace

// One field a line, in the order of RomTypeInfo and RomRules.
// clang-format off
const RomTypeInfo kRomTypes[] = {
    {1, "GS 1.99 and Lower",
     {gs199::kFirstToken,
      /*max_codes=*/gs199::kMaxCount,
      /*max_on_lines=*/gs199::kMaxCount,
      /*max_off_lines=*/gs199::kMaxCount,
      /*end_line_needed=*/false,
      /*on_code_needs_lines=*/false,
      /*master_heading=*/Is_Master_Heading_199,
      /*max_master_lines=*/gs199::kMaxCount,
      Compress_String_199,
      /*written_as=*/Word_199},
     New<Gs199Writer>,
     ReadList_199,
     RunsOnRomType1,
     gs199::kMaxListSize,
     gs199::kCodeLineSize,
     /*show_length=*/true,
     HowToUpload_199},
    {2, "GS 2.00 and Higher",
     {gs200::kFirstToken,
      /*max_codes=*/gs200::kMaxCodes,
      /*max_on_lines=*/gs200::kMaxOnLines,
      /*max_off_lines=*/gs200::kMaxOffLines,
      /*end_line_needed=*/true,
      /*on_code_needs_lines=*/true,
      /*master_heading=*/nullptr,
      /*max_master_lines=*/0,
      Compress_String_200,
      /*written_as=*/Word_200},
     New<Gs200Writer>,
     ReadList_200,
     /*firmware_runs=*/nullptr,
     gs200::kMaxListSize,
     gs200::kCodeLineSize,
     /*show_length=*/false,
     HowToUpload_200},
    {3, "Caetla", {}, nullptr, nullptr, nullptr, 0, 0, false, nullptr},
};
// clang-format on
const size_t kRomTypeCount = sizeof kRomTypes / sizeof kRomTypes[0];

// The pointer leads into the constant table and stays valid for the whole run. Number 3 is found
// too, though its row holds null functions, so a result that is not null does not mean the type
// can be compiled.
const RomTypeInfo* FindRomType(int number) {
  for (const RomTypeInfo& rom : kRomTypes) {
    if (rom.number == number) return &rom;
  }
  return nullptr;
}

std::string RomTypeNumbers() {
  std::string numbers;
  for (size_t i = 0; i < kRomTypeCount; ++i) {
    // The last gap gets the word and earlier ones a comma: three rows give "1,2 or 3".
    if (i > 0) numbers += i + 1 == kRomTypeCount ? " or " : ",";
    numbers += std::to_string(kRomTypes[i].number);
  }
  return numbers;
}

std::string RomTypeUsage() {
  std::string lines;
  for (size_t i = 0; i < kRomTypeCount; ++i) {
    // Both strings are 14 characters wide, so the numbers stand in one column.
    lines += i == 0 ? "  Rom Types:  " : "              ";
    lines += std::to_string(kRomTypes[i].number) + " - " + kRomTypes[i].name + "\n";
  }
  return lines;
}
