// fuzz/export_fuzzer.cpp - fuzz target of the export to cheat files: the
// first byte picks the ROM type (odd: 1, even: 2), the rest is a binary code
// list. Every game read must give a cheat file that the import reads back
// with the same codes, in the same order and state, under a file name that
// a file can hold and that no other game of the list takes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "codelist/gs199/reader.h"
#include "codelist/gs199/words.h"
#include "codelist/gs200/reader.h"
#include "codelist/gs200/words.h"
#include "compiler/export/cheat_file_writer.h"
#include "compiler/export/core_codes.h"
#include "compiler/export/export_games.h"
#include "compiler/export/file_names.h"
#include "compiler/import/ascii_text.h"
#include "compiler/import/cheat_file.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "tallix2 fuzz finding: %s\n", what.c_str());
  std::abort();
}

std::string Folded(std::string name) {
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return name;
}

void CheckNames(const std::vector<std::string>& names) {
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (name.size() > kMaxFileNameLength) Fail("file name too long: " + name);
    for (char c : name) {
      const unsigned char u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7F || std::string("/\\:*?\"<>|").find(c) != std::string::npos) {
        Fail("file name holds an unfit character: " + name);
      }
    }
    if (!seen.insert(Folded(name)).second) Fail("two games give the file name " + name);
  }
}

// The cheat file of `game`, fitted for the cores as the export fits it,
// reads back as the entries it was written from.
void CheckReadsBack(const ExportGame& game) {
  CoreWarnings warnings;
  const CoreGame fitted = FitForCores(game, warnings);
  if (fitted.entries.empty()) return;  // no file is written
  const std::string file = WriteCheatFile(fitted.entries);
  std::vector<CheatEntry> entries;
  if (ReadCheatFile(FoldToAscii(file), entries) != kKeyValue) Fail("not a cheat file: " + file);
  if (entries.size() != fitted.entries.size()) Fail("entries lost or gained: " + file);
  for (size_t k = 0; k < entries.size(); ++k) {
    const ExportCode& written = fitted.entries[k];
    if (entries[k].code != written.code || entries[k].enabled != written.enabled) {
      Fail("entry " + std::to_string(k) + " reads back otherwise: " + file);
    }
  }
}

const Spelling kWords199(Word_199);
const Spelling kWords200(Word_200);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool rom1 = (data[0] & 1) != 0;
  ByteInput in;
  in.OpenBytes(data + 1, size - 1);
  std::vector<ExportGame> games;
  ReadExportGames(in, rom1 ? ReadList_199 : ReadList_200, rom1 ? kWords199 : kWords200, games);
  std::vector<std::string> names;
  for (const ExportGame& game : games) {
    names.push_back(game.name);
    CheckReadsBack(game);
  }
  CheckNames(CheatFileNames(names));
  return 0;
}
