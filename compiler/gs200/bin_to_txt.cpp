#include "compiler/gs200/bin_to_txt.h"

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

// Converts the header and the game records. Returns 0 at the end of the
// list, or 1 after reporting where the file ends inside a record or the
// list ends before the header's count of games.
int ConvertGames(SourceFile& InFile, Destination& OutFile) {
  // A read error also looks like the end of the file: that is reported by
  // the caller, not as damage.
  auto Damaged = [&InFile](const char* what, uint64_t offset) {
    return InFile.Failed() ? 1 : DamageError(what, offset);
  };
  uint32_t NumGames = 0;
  for (int i = 0; i < gs200::kHeaderSize; ++i) {
    int b = InFile.Get();
    if (b == kEnd) return Damaged("File Ends Inside The Header", 0);
    NumGames = NumGames << 8 | static_cast<uint32_t>(b);
  }
  uint32_t NumGamesLeft = NumGames;

  int ch = InFile.Get();
  for (;;) {
    // A count of 0 sets no bound: the list then ends at the end of the file
    // or at an empty name. Any other count must be met.
    if (ch == kEnd) {
      return NumGames == 0 ? 0 : Damaged("File Ends Before The Last Game Of The List", InFile.Tell());
    }
    if (ch == 0) {
      return NumGames == 0 ? 0 : Damaged("Game With An Empty Name", InFile.Tell() - 1);
    }
    uint64_t start = InFile.Tell() - 1;
    std::string line = "\"";
    if (!ReadString(InFile, ch, false, line)) {
      return Damaged("File Ends Inside A Game Name", start);
    }
    OutFile.Write(line + "\"\r\n");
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
      OutFile.Write(line + "\r\n");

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
          if (i == gs200::kAddressSize) OutFile.Put(' ');
          MakeUpper(OutFile, record[i]);
        }
        OutFile.Write("\r\n", 2);
      }
      ch = InFile.Get();
    }
    OutFile.Write(".end\r\n\r\n", 8);
    if (--NumGamesLeft == 0) return 0;
  }
}

}  // namespace

int Conv_20_Bin_to_Txt() {
  PrintConverting();
  SourceFile InFile;
  if (!InFile.Open(File1)) return FileError("Cannot Read", File1);
  Destination OutFile;
  if (OutFile.Open(File2)) return 1;

  int damaged = ConvertGames(InFile, OutFile);
  if (InFile.Failed()) return FileError("Cannot Read", File1);
  // What was read whole is kept, also from a damaged list.
  if (OutFile.Commit() || damaged) return 1;
  std::cout << "Done Converting to Text.";
  return 0;
}
