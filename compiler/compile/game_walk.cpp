#include "compiler/compile/game_walk.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "codelist/code_types.h"
#include "codelist/text_form.h"
#include "codelist/word_tokens.h"
#include "compiler/line/line_checks.h"
#include "compiler/line/line_reader.h"

namespace {

// Kinds of line, by their first character. Empty lines and comment lines
// are passed over; a quote starts a game line or a description line; "."
// an end line.
bool IsSkipped(std::string_view line) { return line.empty() || line[0] == txt::kCommentMark; }
bool IsQuoted(std::string_view line) { return !line.empty() && line[0] == txt::kQuote; }
bool IsEndLine(std::string_view line) { return !line.empty() && line[0] == txt::kEndMark; }

// The length of the text from `from` on up to the next quote or the line's end.
size_t ToQuote(std::string_view line, size_t from) {
  if (from >= line.size()) return 0;
  const size_t quote = line.find(txt::kQuote, from);
  return (quote == std::string_view::npos ? line.size() : quote) - from;
}

// A description line up to its closing quote, where the test for a master
// code heading looks: what follows the quotes is no part of the heading.
// An unquoted line, or one without a closing quote, whole.
std::string_view QuotedPart(std::string_view line) {
  if (!IsQuoted(line)) return line;
  const size_t length = ToQuote(line, 1);
  return length + 1 < line.size() ? line.substr(0, length + 2) : line;
}

// Where a refusal stands in the order of the text: its line, then the order
// of the checks made there. A line's zero byte comes first; the checks of
// its own text next; a game's count of codes and its master code's count
// of lines are known at its end but belong to its game line, a code's
// count of lines to its description, an empty master code to its heading.
// The most refusals that a check lists.
constexpr size_t kMaxListed = 51;

// A line's copy is compressed in a buffer of kLineSize.
static_assert(CompressRoom(txt::kMaxLineLength) <= kLineSize,
              "the compression works in blocks of 16");

enum CheckOrder { kZeroByte, kOwnText, kGameCount, kMasterCount, kCodeCount, kEmptyMaster };

struct Found {
  uint64_t line;
  int order;
  LineError error;
};

bool Before(const Found& a, const Found& b) {
  return a.line != b.line ? a.line < b.line : a.order < b.order;
}

class GameWalk {
 public:
  GameWalk(const WalkSettings& settings, const RomRules& rules, ListWriter& writer,
           std::string* out)
      : settings_(settings),
        rules_(rules),
        writer_(writer),
        out_(out),
        writing_(out != nullptr),
        total_(settings.before) {
    if (settings.check) tallies_.resize(kWarningKinds * 256);
  }

  WalkResult Run(LineReader& in) {
    for (;;) {
      const std::string_view data = in.ReadLine();
      if (in.Ended()) {
        EndOfText();
        break;
      }
      Line(data, in.HadNul());
      // The first refusal is known once no count that is still open can
      // put one before it: those of the game, which belong to its game line.
      if (!settings_.check && !found_.empty() &&
          (state_ == kBetween || Before(found_[0], Found{game_line_, kGameCount, kNoError}))) {
        break;
      }
    }
    for (const Found& f : found_) {
      result_.refusals.push_back(Refusal{f.line, f.error});
      if (!settings_.check) break;
    }
    result_.unlisted = unlisted_;
    TakeWarnings();
    result_.read_failed = in.Failed();
    result_.size = total_ + settings_.after;
    return result_;
  }

 private:
  enum State {
    kBetween,    // before a game line: empty, comment and end lines pass
    kAfterGame,  // after a game line, before the first line of its own
    kMaster,     // in a master code, after its heading
    kCode,       // in a code after its description, or, with no code open, in
                 // lines that stand where a description should: checked only
  };

  void Line(std::string_view data, bool nul) {
    ++line_;
    if (nul) Refuse(line_, kZeroByte, kErrZeroByte);
    bool skipped = IsSkipped(data);
    bool quoted = IsQuoted(data);
    bool end = IsEndLine(data);
    // A game's codes are the quoted lines up to its end line.
    if (state_ != kBetween && !game_closed_) {
      if (quoted) ++quoted_lines_;
      if (end) game_closed_ = true;
    }
    switch (state_) {
      case kBetween:
        if (!skipped && !end) StartGame(data, nul);
        return;
      case kAfterGame:
        if (skipped) return;
        if (rules_.master_heading &&
            rules_.master_heading(QuotedPart(data), settings_.case_sensitive)) {
          StartMaster(data, nul);
        } else if (quoted) {
          StartCode(data, nul);
        } else if (end) {
          EndGame();
        } else {
          // A line that is neither a description nor the end line would
          // pass unseen: a code line under a game without description, a
          // description indented by a blank.
          if (!nul && !game_refused_) {
            LineError error = CheckForQuotes(data, kNoTokens).error;
            Refuse(line_, kOwnText, error != kNoError ? error : kErrNotDescription);
          }
          state_ = kCode;
          code_open_ = false;
        }
        return;
      case kMaster:
        if (skipped) return;
        if (!quoted && !end) {
          MasterLine(data, nul);
          return;
        }
        EndMaster();
        if (!game_closed_) {
          StartCode(data, nul);  // quoted: the game's first code
          return;
        }
        // The game ended at its heading, an end line itself.
        EndGame();
        if (quoted) StartGame(data, nul);
        return;
      case kCode:
        if (skipped) return;
        if (!quoted && !end) {
          CodeLine(data, nul);
          return;
        }
        EndCode();
        if (quoted) {
          StartCode(data, nul);
        } else {
          EndGame();
        }
        return;
    }
  }

  void EndOfText() {
    if (state_ == kMaster) EndMaster();
    if (state_ == kCode) EndCode();
    if (state_ != kBetween) EndGame();
  }

  // Records a refusal at its place in the order of the text: with check
  // one a line, the first in the order of its checks.
  void Refuse(uint64_t line, int order, LineError error) {
    Found r{line, order, error};
    auto at = std::upper_bound(found_.begin(), found_.end(), r, Before);
    if (settings_.check) {
      if (at != found_.begin() && at[-1].line == line) return;
      if (at != found_.end() && at->line == line) {
        *at = r;  // a later check of the line
      } else if (at == found_.end() && found_.size() == kMaxListed) {
        Unlist(line);
      } else {
        found_.insert(at, r);
        if (found_.size() > kMaxListed) {
          Unlist(found_.back().line);
          found_.pop_back();
        }
      }
    } else {
      found_.insert(at, r);
    }
    // The list will be refused: nothing more needs to be held.
    writing_ = false;
    game_.Drop();
  }

  // Counts a refused line that the full table leaves out, once. Only the
  // game line, the heading and the description of the code being read can
  // be refused again later, by a count: of the lines left out, only those
  // are remembered.
  void Unlist(uint64_t line) {
    if (std::find(unlisted_lines_.begin(), unlisted_lines_.end(), line) != unlisted_lines_.end()) {
      return;
    }
    ++unlisted_;
    auto done = [this](uint64_t l) {
      return l != game_line_ && l != heading_line_ && l != code_line_;
    };
    unlisted_lines_.erase(std::remove_if(unlisted_lines_.begin(), unlisted_lines_.end(), done),
                          unlisted_lines_.end());
    if (!done(line)) unlisted_lines_.push_back(line);
  }

  // Notes what a check warns of in a code line that compiles, at line_.
  void NoteCodeLine(uint32_t address) {
    if (!settings_.check) return;
    const uint8_t type = static_cast<uint8_t>(address >> 24);
    const CodeType& code_type = FindCodeType(type);
    if (code_type.firmware == Firmware::kVersion) Tally(CodeWarningKind::kNeedsFirmware, type);
    if (code_type.firmware == Firmware::kNone) Tally(CodeWarningKind::kNoFirmware, type);
    if (code_type.width == 0) return;
    if (code_type.width == 16 && (address & 1) != 0) Tally(CodeWarningKind::kOddAddress, type);
    if ((address & 0xFFFFFF) > kRamLast) Tally(CodeWarningKind::kOutsideRam, type);
  }

  // Notes what a check warns of in a description as typed, at line_: each
  // character, once, that the conversion to text would write back as a
  // word (RomRules::written_as).
  void NoteWrittenAsWords(std::string_view description) {
    if (!settings_.check || rules_.written_as == nullptr) return;
    bool seen[256] = {};
    for (char c : description) {
      const uint8_t b = static_cast<uint8_t>(c);
      if (b >= rules_.first_token || seen[b] || rules_.written_as(b) == nullptr) continue;
      seen[b] = true;
      Tally(CodeWarningKind::kWrittenAsWord, b);
    }
  }

  void Tally(CodeWarningKind kind, uint8_t type) {
    CodeWarning& w = tallies_[static_cast<size_t>(kind) * 256 + type];
    if (w.lines.size() < CodeWarning::kLinesShown) w.lines.push_back(line_);
    ++w.count;
  }

  // The warnings noted, by kind and then by type.
  void TakeWarnings() {
    for (size_t i = 0; i < tallies_.size(); ++i) {
      if (tallies_[i].count == 0) continue;
      CodeWarning& w = tallies_[i];
      w.kind = static_cast<CodeWarningKind>(i / 256);
      w.type = static_cast<uint8_t>(i % 256);
      result_.warnings.push_back(std::move(w));
    }
  }

  void StartGame(std::string_view data, bool nul) {
    state_ = kAfterGame;
    game_line_ = line_;
    game_closed_ = false;
    quoted_lines_ = 0;
    heading_quoted_ = false;
    master_lines_ = 0;
    game_refused_ = nul;
    game_.Begin(total_, writing_);
    // The name runs from the line's second character to the next quote:
    // where the check found it, when the line begins with its quote.
    const char* name = data.data() + 1;
    size_t length;
    if (nul) {
      length = ToQuote(data, 1);
    } else {
      const QuotedLine checked = CheckForQuotes(data, kNoTokens);
      length = !IsQuoted(data)                           ? ToQuote(data, 1)
               : checked.close != std::string_view::npos ? checked.close - 1
                                                         : data.size() - 1;
      LineError error = checked.error;
      if (error != kNoError) {
      } else if (!IsQuoted(data)) {
        error = kErrGameNotQuoted;
      } else if (length == 0) {
        // An empty name would end every reading of the list.
        error = kErrEmptyName;
      } else if (rules_.master_heading && static_cast<uint8_t>(name[0]) == 0xFF) {
        error = kErrNameEndMarker;  // read as the end marker
      }
      if (error != kNoError) {
        Refuse(line_, kOwnText, error);
        game_refused_ = true;
      }
    }
    // Its name is kept for the games that may still fit: once the games
    // before it are past the limit, none after them fits, and a list of
    // many games copies no more names.
    if (total_ + settings_.after <= settings_.limit) game_name_.assign(name, length);
    writer_.Game(game_, name, length);
  }

  // The heading is the first line of the master code when it is not quoted.
  void StartMaster(std::string_view data, bool nul) {
    state_ = kMaster;
    heading_line_ = line_;
    heading_quoted_ = IsQuoted(data);
    if (!heading_quoted_) {
      MasterLine(data, nul);
    } else if (!nul) {
      // The heading is a description line: what may follow its closing
      // quote is what may follow any other's. Its text is not kept, so its
      // length and characters do not matter.
      const LineError error = CheckForQuotes(data, kNoTokens).error;
      if (error == kErrTooManyQuotes || error == kErrAfterQuote) Refuse(line_, kOwnText, error);
    }
  }

  void MasterLine(std::string_view data, bool nul) {
    if (++master_lines_ > rules_.max_master_lines) game_.Drop();
    uint32_t address = 0;
    uint16_t value = 0;
    if (CheckCodeLine(data, nul, address, value)) NoteCodeLine(address);
    writer_.MasterLine(game_, address, value);
  }

  void EndMaster() {
    if (master_lines_ > rules_.max_master_lines) {
      Refuse(game_line_, kMasterCount, kErrTooManyLines);
    } else if (master_lines_ == 0) {
      // Taken as an ordinary code, it would push the game's last code out.
      Refuse(heading_line_, kEmptyMaster, kErrEmptyMaster);
    }
    state_ = kCode;  // none open yet: the next quoted line starts one
    code_open_ = false;
  }

  uint64_t Codes() const { return quoted_lines_ - (heading_quoted_ ? 1 : 0); }

  void StartCode(std::string_view data, bool nul) {
    state_ = kCode;
    code_open_ = true;
    code_line_ = line_;
    code_lines_ = 0;
    code_off_ = false;
    if (Codes() > rules_.max_codes) game_.Drop();
    // The description runs from after the opening quote to the closing one,
    // or to the line's end when there is none: where the check found it.
    size_t length;
    const char* text = data.data() + 1;
    if (nul) {
      length = ToQuote(data, 1);
    } else {
      const QuotedLine checked = CheckForQuotes(data, rules_.first_token);
      length = checked.close != std::string_view::npos ? checked.close - 1 : data.size() - 1;
      if (checked.error != kNoError) Refuse(line_, kOwnText, checked.error);
      code_off_ = checked.off;
      NoteWrittenAsWords(std::string_view(text, length));
      if (!settings_.case_sensitive && length > 0) {
        // Title case and tokens change no quote: only the description is
        // compressed, in a copy. The reader lets the whole buffer's width be
        // read: a copy of a fixed size is made of whole blocks, which the
        // compression reads back without waiting for smaller stores.
        std::memcpy(description_, text, kLineSize - 1);
        length = rules_.compress(description_, length);
        text = description_;
      }
    }
    writer_.Code(game_, text, length, code_off_);
  }

  void CodeLine(std::string_view data, bool nul) {
    uint32_t address = 0;
    uint16_t value = 0;
    const bool checked = CheckCodeLine(data, nul, address, value);
    if (!code_open_) return;  // a stray line
    if (checked) NoteCodeLine(address);
    if (++code_lines_ > rules_.max_off_lines) game_.Drop();
    writer_.CodeLine(game_, address, value);
  }

  // Checks a code line and reads its address and value. A refused line
  // keeps its place as a line of zeros, for the size of the list. Returns
  // true when the line passed.
  bool CheckCodeLine(std::string_view data, bool nul, uint32_t& address, uint16_t& value) {
    if (nul) return false;
    LineError error = ReadCodeLine(data, address, value);
    if (error != kNoError) {
      Refuse(line_, kOwnText, error);
      address = 0;
      value = 0;
      return false;
    }
    return true;
  }

  void EndCode() {
    if (code_open_) {
      uint64_t most = code_off_ ? rules_.max_off_lines : rules_.max_on_lines;
      if (rules_.on_code_needs_lines && code_lines_ == 0 && !code_off_) {
        // Its line count byte would read back as an off code of 128 lines.
        Refuse(code_line_, kCodeCount, kErrOnCodeNoLines);
      } else if (code_lines_ > most) {
        Refuse(code_line_, kCodeCount, kErrTooManyLines);
      }
      writer_.EndCode(game_, code_lines_, code_off_);
    }
    code_open_ = false;
  }

  void EndGame() {
    if (rules_.end_line_needed && !game_closed_) {
      // Without its end line the game's codes could not be told from the
      // next game's.
      Refuse(game_line_, kGameCount, kErrNoEndLine);
    } else if (Codes() > rules_.max_codes) {
      Refuse(game_line_, kGameCount, kErrTooManyCodes);
    }
    writer_.EndGame(game_, Codes(), master_lines_);
    if (writing_) out_->append(game_.Data(), game_.Held());
    total_ += game_.Size();
    // Past the limit the list will be refused: no more of it is kept.
    if (writing_ && total_ > settings_.limit) writing_ = false;
    if (total_ + settings_.after <= settings_.limit) {
      result_.fit_line = game_line_;
      result_.fit_name = game_name_;
    }
    ++result_.games;
    result_.codes += Codes();
    state_ = kBetween;
  }

  const WalkSettings& settings_;
  const RomRules& rules_;
  ListWriter& writer_;
  std::string* out_;
  bool writing_;    // the list may still be whole: its bytes go to out_
  uint64_t total_;  // bytes of the list before the game being compiled
  WalkResult result_;
  std::vector<Found> found_;              // in the order of the text
  uint64_t unlisted_ = 0;                 // refused lines that found_ has no room for
  std::vector<uint64_t> unlisted_lines_;  // those of them that a count may refuse again
  static constexpr size_t kWarningKinds = 5;
  std::vector<CodeWarning> tallies_;  // in a check: one a kind and type byte

  State state_ = kBetween;
  uint64_t line_ = 0;

  GameBytes game_;
  std::string game_name_;
  uint64_t game_line_ = 0;
  bool game_refused_ = false;  // its game line is refused: no more about it
  bool game_closed_ = false;   // its end line has been read
  uint64_t quoted_lines_ = 0;  // after its game line, up to the end line

  uint64_t heading_line_ = 0;
  bool heading_quoted_ = false;  // then it is one of the quoted lines, no code
  uint64_t master_lines_ = 0;

  bool code_open_ = false;
  uint64_t code_line_ = 0;
  bool code_off_ = false;
  uint64_t code_lines_ = 0;
  char description_[kLineSize];  // the description being compiled, compressed
};

}  // namespace

WalkResult WalkList(LineReader& in, const WalkSettings& settings, const RomRules& rules,
                    ListWriter& writer, std::string* out) {
  return GameWalk(settings, rules, writer, out).Run(in);
}
