#include "compiler/gs200/bin_to_txt.h"

#include "codelist/gs200/format.h"
#include "compiler/walk/conversion_to_text.h"
#include "compiler/console/messages.h"
#include "codelist/words.h"

namespace {

constexpr int kEnd = ConversionToText::kEnd;
static_assert(gs200::kCodeLineSize == ConversionToText::kCodeLineSize,
              "a code line record holds the bytes shown, in the order shown");

const Spelling kWords(Word_200);

// Converts the header and the game records. Returns 0 at the end of the
// list, or 1 after reporting where the file ends inside a record or the
// list ends before the header's count of games.
int ConvertGames(ConversionToText& text) {
  uint32_t NumGames = 0;
  size_t got = 0;
  const uint8_t* header = text.Read(gs200::kHeaderSize, got);
  if (got < gs200::kHeaderSize) return text.Damaged("File Ends Inside The Header", 0);
  for (int i = 0; i < gs200::kHeaderSize; ++i) NumGames = NumGames << 8 | header[i];
  uint32_t NumGamesLeft = NumGames;

  int ch = text.Get();
  for (;;) {
    // A count of 0 sets no bound: the list then ends at the end of the file
    // or at an empty name. Any other count must be met.
    if (ch == kEnd) {
      return NumGames == 0
                 ? 0
                 : text.Damaged("File Ends Before The Last Game Of The List", text.Tell());
    }
    if (ch == 0) {
      return NumGames == 0 ? 0 : text.Damaged("Game With An Empty Name", text.Tell() - 1);
    }
    uint64_t start = text.Tell() - 1;
    if (!text.ReadQuoted(ch, nullptr)) return text.Damaged("File Ends Inside A Game Name", start);
    text.WriteQuoted(false);
    int NumCodes = text.Get();
    if (NumCodes == kEnd)
      return text.Damaged("File Ends Before The Code Count Of A Game", text.Tell());

    ch = text.Get();
    for (; NumCodes > 0; --NumCodes) {
      if (ch == kEnd) return text.Damaged("File Ends Before The Last Code Of A Game", text.Tell());
      start = text.Tell() - 1;
      if (!text.ReadQuoted(ch, &kWords))
        return text.Damaged("File Ends Inside A Description", start);
      int NumAdd = text.Get();
      if (NumAdd == kEnd)
        return text.Damaged("File Ends Before The Line Count Of A Code", text.Tell());
      bool off = NumAdd <= gs200::kOnBit;
      if (!off) NumAdd -= gs200::kOnBit;
      text.WriteQuoted(off);

      for (; NumAdd > 0; --NumAdd) {
        start = text.Tell();
        const uint8_t* record = text.Read(gs200::kCodeLineSize, got);
        if (got < gs200::kCodeLineSize) {
          return text.Damaged(got == 0 ? "File Ends Before The Last Code Line Of A Code"
                                       : "File Ends Inside A Code Line",
                              start);
        }
        text.WriteCodeLine(record);
      }
      ch = text.Get();
    }
    text.Write(".end\r\n\r\n", 8);
    if (--NumGamesLeft == 0) return 0;
  }
}

}  // namespace

int Conv_20_Bin_to_Txt(const RunSettings& run) {
  return ConvertToText(run.source.c_str(), run.destination.c_str(), ConvertGames);
}
