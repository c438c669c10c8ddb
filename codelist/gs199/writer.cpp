/*
 * Lays out each game in stored order, writing its count bytes as zero counts until the totals are
 * known. Game and Code note where those bytes stand, so EndCode must precede the next Code, and
 * EndGame the next Game.
 */
#include "codelist/gs199/writer.h"

#include "codelist/gs199/format.h"

namespace {

// The padding before a code line at the next byte of `out`.
void Pad(GameBytes& out) {
  // With the next byte at 26, two pad bytes bring the code line to 28.
  for (int n = gs199::Padding(out.Position()); n > 0; --n) out.Put(gs199::kPadByte);
}

}  // namespace

std::string Gs199Writer::Before() const {
  return std::string(gs199::kNewGame, gs199::kNewGameSize);
}

std::string Gs199Writer::After() const {
  return std::string(gs199::kEndMarkerSize, static_cast<char>(gs199::kEndMarkerByte));
}

void Gs199Writer::Game(GameBytes& out, const char* name, size_t length) {
  out.Write(name, length);
  out.Put(gs199::kStringEnd);
  counts_at_ = out.Offset();
  out.Put(gs199::kCountBase);
  out.Put(gs199::kCountBase);
}

void Gs199Writer::MasterLine(GameBytes& out, uint32_t address, uint16_t value) {
  // Records are 8 bytes long, so only the first master line can need padding.
  Pad(out);
  CodeLine(out, address, value);
}

void Gs199Writer::Code(GameBytes& out, const char* text, size_t length, bool off) {
  out.Write(text, length);
  out.Put(gs199::kStringEnd);
  lines_at_ = out.Offset();
  out.Put(gs199::kCountBase);
  out.Put(off ? gs199::kOff : gs199::kOn);
  // Padded whether or not lines follow, as the reader reads it.
  Pad(out);
}

void Gs199Writer::CodeLine(GameBytes& out, uint32_t address, uint16_t value) {
  uint8_t line[gs199::kCodeLineSize];
  gs199::PutCodeLine(address, value, line);
  out.Write(reinterpret_cast<const char*>(line), sizeof line);
}

void Gs199Writer::EndCode(GameBytes& out, uint64_t lines, bool) {
  out.Set(lines_at_, static_cast<uint8_t>(gs199::kCountBase + lines));
}

void Gs199Writer::EndGame(GameBytes& out, uint64_t codes, uint64_t master_lines) {
  // Counts start at 0x30, so one code is stored as 0x31, and 207 is the most a byte holds.
  out.Set(counts_at_, static_cast<uint8_t>(gs199::kCountBase + codes));
  out.Set(counts_at_ + 1, static_cast<uint8_t>(gs199::kCountBase + master_lines));
}
