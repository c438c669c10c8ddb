#include "compiler/gs200/bin_to_txt.h"

#include <fstream>
#include <iostream>
#include <string>

#include "compiler/globals.h"
#include "compiler/gs200/format.h"
#include "compiler/text/destination.h"
#include "compiler/text/hex_pair.h"
#include "compiler/text/messages.h"
#include "compiler/text/source_file.h"
#include "compiler/text/words.h"

namespace {

constexpr int kEnd = -1;  // what SourceFile::Get gives at the end of the file

// Reads a name or description from the byte `ch` on, up to its string end,
// into `text`, spelling tokens out when `spell` is set. Returns false when
// the file ends first.
bool ReadString(SourceFile& InFile, int ch, bool spell, std::string& text) {
  for (; ch != gs200::kStringEnd; ch = InFile.Get()) {
    if (ch == kEnd) return false;
    const char* word = spell ? Word_200(static_cast<uint8_t>(ch)) : nullptr;
    if (word != nullptr) {
      text += word;
    } else {
      text += static_cast<char>(ch);
    }
  }
  return true;
}

// Converts the game records that follow the header. Returns 0 at the end
// of the list, or 1 after reporting where the file ends inside a record.
int ConvertGames(SourceFile& InFile, std::ofstream& OutFile) {
  // A read error also looks like the end of the file: that is reported by
  // the caller, not as damage.
  auto Damaged = [&InFile](const char* what, uint64_t offset) {
    return InFile.Failed() ? 1 : DamageError(what, offset);
  };
  uint32_t NumGames = 0;
  for (int i = 0; i < gs200::kHeaderSize; ++i) {
    // A header cut short reads its missing bytes as 0xFF.
    int b = InFile.Get();
    NumGames = NumGames << 8 | static_cast<uint32_t>(b == kEnd ? 0xFF : b);
  }
  uint32_t NumGamesLeft = NumGames;

  int ch = InFile.Get();
  while (ch != 0 && ch != kEnd) {
    uint64_t start = InFile.Tell() - 1;
    std::string line = "\"";
    if (!ReadString(InFile, ch, false, line)) {
      return Damaged("File Ends Inside A Game Name", start);
    }
    OutFile << line << "\"\r\n";
    int NumCodes = InFile.Get();
    if (NumCodes == kEnd) return Damaged("File Ends Before The Code Count Of A Game", InFile.Tell());

    ch = InFile.Get();
    for (; NumCodes > 0; --NumCodes) {
      if (ch == kEnd) return Damaged("File Ends Before The Last Code Of A Game", InFile.Tell());
      start = InFile.Tell() - 1;
      line = "\"";
      if (!ReadString(InFile, ch, true, line)) {
        return Damaged("File Ends Inside A Description", start);
      }
      int NumAdd = InFile.Get();
      if (NumAdd == kEnd) return Damaged("File Ends Before The Line Count Of A Code", InFile.Tell());
      line += '"';
      if (NumAdd > gs200::kOnBit) {
        NumAdd -= gs200::kOnBit;
      } else {
        line += " .off";
      }
      OutFile << line << "\r\n";

      for (; NumAdd > 0; --NumAdd) {
        start = InFile.Tell();
        uint8_t record[gs200::kCodeLineSize];
        for (int i = 0; i < gs200::kCodeLineSize; ++i) {
          int c = InFile.Get();
          if (c == kEnd) {
            return Damaged(i == 0 ? "File Ends Before The Last Code Line Of A Code"
                                  : "File Ends Inside A Code Line",
                           start);
          }
          record[i] = static_cast<uint8_t>(c);
        }
        for (int i = 0; i < gs200::kCodeLineSize; ++i) {
          if (i == gs200::kAddressSize) OutFile << ' ';
          MakeUpper(OutFile, record[i]);
        }
        OutFile << "\r\n";
      }
      ch = InFile.Get();
    }
    OutFile << ".end\r\n\r\n";
    // The count bounds the games only once one has been written, so a count
    // of 0 sets no bound.
    if (--NumGamesLeft == 0) break;
  }
  return 0;
}

}  // namespace

int Conv_20_Bin_to_Txt() {
  PrintConverting();
  SourceFile InFile;
  if (!InFile.Open(File1)) return FileError("Cannot Read", File1);
  std::ofstream OutFile;
  if (OpenDestination(OutFile)) return 1;

  int damaged = ConvertGames(InFile, OutFile);
  int write_failed = CloseDestination(OutFile);
  if (InFile.Failed()) return FileError("Cannot Read", File1);
  if (damaged || write_failed) return 1;
  std::cout << "Done Converting to Text.";
  return 0;
}
