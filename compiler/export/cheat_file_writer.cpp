/*
 * Builds the cheat file in one string, numbering entries from 0, so the last number is one below
 * the count; without codes only "cheats = 0" is written.
 */
#include "compiler/export/cheat_file_writer.h"

std::string WriteCheatFile(const std::vector<ExportCode>& codes) {
  std::string text = "cheats = " + std::to_string(codes.size()) + "\n";
  for (size_t k = 0; k < codes.size(); ++k) {
    const std::string key = "cheat" + std::to_string(k);
    text += "\n" + key + "_desc = \"" + codes[k].description + "\"\n" + key + "_code = \"" +
            codes[k].code + "\"\n" + key + "_enable = " + (codes[k].enabled ? "true" : "false") +
            "\n";
  }
  return text;
}
