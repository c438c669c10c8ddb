/*
 * Writes each count as zero first and sets it when the total arrives: the line count in EndCode,
 * the code count in EndGame, the header's game count in CountGames.
 */
#include "codelist/gs200/writer.h"

#include "codelist/gs200/format.h"

std::string Gs200Writer::Before() const { return std::string(gs200::kHeaderSize, '\0'); }

// Overwrites the first four bytes of the list, so those must be the ones Before returned.
void Gs200Writer::CountGames(uint64_t games, std::string& list) const {
  gs200::PutGameCount(static_cast<uint32_t>(games), reinterpret_cast<uint8_t*>(&list[0]));
}

void Gs200Writer::Game(GameBytes& out, const char* name, size_t length) {
  out.Write(name, length);
  out.Put(gs200::kStringEnd);
  codes_at_ = out.Offset();
  out.Put(0);
}

void Gs200Writer::Code(GameBytes& out, const char* text, size_t length, bool) {
  out.Write(text, length);
  out.Put(gs200::kStringEnd);
  lines_at_ = out.Offset();
  out.Put(0);
}

void Gs200Writer::CodeLine(GameBytes& out, uint32_t address, uint16_t value) {
  uint8_t line[gs200::kCodeLineSize];
  gs200::PutCodeLine(address, value, line);
  out.Write(reinterpret_cast<const char*>(line), sizeof line);
}

void Gs200Writer::EndCode(GameBytes& out, uint64_t lines, bool off) {
  // Three lines store 0x83 when on and 0x03 when off.
  out.Set(lines_at_, static_cast<uint8_t>(off ? lines : lines + gs200::kOnBit));
}

void Gs200Writer::EndGame(GameBytes& out, uint64_t codes, uint64_t) {
  out.Set(codes_at_, static_cast<uint8_t>(codes));
}
