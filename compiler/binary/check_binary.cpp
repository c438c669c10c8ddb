/*
 * Reads a list through with a visitor that keeps nothing, drains what remains, then reports damage
 * and the total length.
 */
#include "compiler/binary/check_binary.h"

#include "codelist/byte_input.h"
#include "codelist/list_reader.h"
#include "compiler/console/messages.h"
#include "compiler/console/print.h"

int CheckBinary(const RunSettings& run, ListReader read, uint64_t limit) {
  const char* source = run.source.c_str();
  PrintOpening(run.console, "Checking", source, nullptr);
  ByteInput in;
  if (!in.Open(source)) return FileError(run.console, "Cannot Read", source);
  SkipVisitor records;
  const ListDamage damage = read(in, records);
  // The length counts the bytes after the damage too.
  while (in.Buffered() > 0 || in.Get() != ByteInput::kEnd) in.Skip(in.Buffered());
  // Tested only after the drain, so that a read error in either pass ends the check before damage
  // or length is printed.
  if (in.Failed()) return FileError(run.console, "Cannot Read", source);
  if (damage.what != nullptr) DamageError(run.console, damage);
  const uint64_t length = in.Tell();
  Print(run.console, length, " Of ", limit, " Bytes Used\n");
  return damage.what == nullptr && length <= limit ? 0 : 1;
}
