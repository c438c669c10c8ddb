#include "compiler/text/line_reader.h"

namespace {

constexpr int kCtrlZ = 0x1A;

}  // namespace

bool LineReader::Open(const char* name, Mode mode) {
  mode_ = mode;
  ended_ = false;
  return file_.Open(name);
}

void LineReader::ReadLine(char* data) {
  int n = 0;
  nul_ = false;
  bool found = false;  // a byte of a line was found, if only its LF
  while (!ended_ && n < kMaxLineLength) {
    int c = file_.Get();
    if (c < 0) break;
    if (mode_ == kDosText && c == kCtrlZ) {
      file_.Unget();  // stays the end of the text for every later read
      break;
    }
    if (mode_ == kDosText && c == '\r') continue;
    found = true;
    if (c == '\n') break;
    if (c == '\0') nul_ = true;
    data[n++] = static_cast<char>(c);
  }
  data[n] = '\0';
  if (!found) ended_ = true;
}

void LineReader::Seek(Place place) {
  file_.Seek(place.offset);
  ended_ = place.ended;
}
