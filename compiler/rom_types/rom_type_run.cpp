/*
 * Turns a row of the ROM type table into the arguments of the shared compile, conversion and check
 * functions, and calls the row's upload hint once a list is written. The compiles make a new
 * writer for each call, so they need a row whose new_writer is set, which the row of type 3 lacks.
 */
#include "compiler/rom_types/rom_type_run.h"

#include "compiler/binary/check_binary.h"
#include "compiler/binary/conversion_to_text.h"

CompiledList CompileText(LineReader& in, bool case_sensitive, const RomTypeInfo& rom) {
  const std::unique_ptr<ListWriter> writer = rom.new_writer();
  return CompileInMemory(in, case_sensitive,
                         ListFormat{rom.rules, *writer, rom.limit, rom.show_length});
}

int CompileToBinary(const RunSettings& run, const RomTypeInfo& rom) {
  const std::unique_ptr<ListWriter> writer = rom.new_writer();
  const int status = CompileList(run, ListFormat{rom.rules, *writer, rom.limit, rom.show_length});
  // A check writes no destination, so there is nothing to upload.
  if (status != 0 || run.check_only) return status;
  rom.how_to_upload(run);
  return 0;
}

int CompileMadeList(const std::string& text, const RunSettings& run, const RomTypeInfo& rom) {
  const std::unique_ptr<ListWriter> writer = rom.new_writer();
  // The ListFormat argument picks the other overload, not this function again.
  const int status =
      CompileMadeList(text, run, ListFormat{rom.rules, *writer, rom.limit, rom.show_length});
  if (status != 0) return status;
  rom.how_to_upload(run);
  return 0;
}

int ConvertToText(const RunSettings& run, const RomTypeInfo& rom) {
  return ConvertToText(run, rom.read, Spelling(rom.rules.written_as));
}

int CheckBinary(const RunSettings& run, const RomTypeInfo& rom) {
  return CheckBinary(run, rom.read, rom.limit);
}
