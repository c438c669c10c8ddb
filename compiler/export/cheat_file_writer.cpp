#include "compiler/export/cheat_file_writer.h"

std::string WriteCheatFile(const std::vector<ExportCode>& codes) {
  size_t size = 32;
  for (const ExportCode& code : codes) size += code.description.size() + code.code.size() + 80;
  std::string text;
  text.reserve(size);
  text += "cheats = ";
  text += std::to_string(codes.size());
  text += '\n';
  for (size_t k = 0; k < codes.size(); ++k) {
    const std::string key = "cheat" + std::to_string(k);
    text += '\n';
    text += key;
    text += "_desc = \"";
    text += codes[k].description;
    text += "\"\n";
    text += key;
    text += "_code = \"";
    text += codes[k].code;
    text += "\"\n";
    text += key;
    text += codes[k].enabled ? "_enable = true\n" : "_enable = false\n";
  }
  return text;
}
