#include "compiler/walk/conversion_to_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Both buffers, the source's and the destination's, hold 64 KiB.
constexpr size_t kBuffer = 64 * 1024;

const char* TestWord(uint8_t c) { return c == 0xF6 ? "Word " : nullptr; }
const Spelling kTestWords(TestWord);

size_t g_size = 0;  // the prefix length or filler length of the running case

class ConversionToTextTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string name = testing::TempDir() + "conversion_to_text_" +
                             testing::UnitTest::GetInstance()->current_test_info()->name();
    bin_ = name + ".bin";
    txt_ = name + ".txt";
  }
  void TearDown() override {
    std::remove(bin_.c_str());
    std::remove(txt_.c_str());
  }

  // Runs `convert` on the binary `bytes`; the text written is then in text_,
  // what was printed after the opening lines in console_.
  int Run(const std::string& bytes, int (*convert)(ConversionToText&)) {
    std::ofstream(bin_, std::ios::binary) << bytes;
    testing::internal::CaptureStdout();
    int status = ConvertToText(bin_.c_str(), txt_.c_str(), convert);
    console_ = testing::internal::GetCapturedStdout();
    const std::string opening =
        "100% Working - No Known Bugs\n\nConverting " + bin_ + " to " + txt_ + " ... Please Wait...\n";
    EXPECT_EQ(opening, console_.substr(0, opening.size()));
    console_.erase(0, opening.size());
    std::ifstream in(txt_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    text_ = text.str();
    return status;
  }

  std::string bin_, txt_, text_, console_;
};

// A string of g_size - 1 bytes that is not shown, then a description and a
// code line record, wherever the source's refill falls among them.
int ReadAcrossTheRefill(ConversionToText& text) {
  if (!text.ReadQuoted(text.Get(), nullptr)) return 1;
  if (!text.ReadQuoted(text.Get(), &kTestWords)) return 1;
  text.WriteQuoted(true);
  size_t got = 0;
  const uint8_t* record = text.Read(ConversionToText::kCodeLineSize, got);
  if (got < ConversionToText::kCodeLineSize) return text.Damaged("Cut", text.Tell());
  text.WriteCodeLine(record);
  return text.Get() == ConversionToText::kEnd ? 0 : 1;
}

TEST_F(ConversionToTextTest, StringsAndRecordsSplitByTheSourceRefillReadWhole) {
  // "A", a token, "B" (0x42), a token, the end byte, a code line record.
  const std::string item = std::string("A\xF6\x42\xF6\0\x80\x01\x23\x45\xFF\xFE", 11);
  for (size_t prefix = kBuffer - item.size() - 2; prefix <= kBuffer + 1; ++prefix) {
    SCOPED_TRACE(prefix);
    g_size = prefix;
    EXPECT_EQ(0, Run(std::string(prefix - 1, 'p') + '\0' + item, ReadAcrossTheRefill));
    EXPECT_EQ("\"AWord BWord \" .off\r\n80012345 FFFE\r\n", text_);
    EXPECT_EQ("Done Converting to Text.", console_);
  }
}

TEST_F(ConversionToTextTest, ARecordCutAfterTheRefillIsReportedAndItsLineLeftOut) {
  const std::string item = std::string("D\0\x80\x01\x23\x45\xFF\xFE", 8);
  for (size_t cut = 3; cut < item.size(); ++cut) {
    SCOPED_TRACE(cut);
    // The record starts 3 bytes before the refill.
    const size_t prefix = kBuffer - 5;
    EXPECT_EQ(1,
              Run(std::string(prefix - 1, 'p') + '\0' + item.substr(0, cut), ReadAcrossTheRefill));
    EXPECT_EQ("\"D\" .off\r\n", text_);
    EXPECT_EQ("Error: Cut At Byte " + std::to_string(prefix + cut) + "!!\n", console_);
  }
}

// g_size bytes of text, then a code line and a description line, wherever
// the destination's flush falls among them.
int WriteAcrossTheFlush(ConversionToText& text) {
  const std::string filler(g_size, 'f');
  text.Write(filler.data(), filler.size());
  const uint8_t shown[ConversionToText::kCodeLineSize] = {0xD0, 0x0A, 0x9F, 0x3C, 0x00, 0xFF};
  text.WriteCodeLine(shown);
  if (!text.ReadQuoted(text.Get(), &kTestWords)) return 1;
  text.WriteQuoted(false);
  return 0;
}

TEST_F(ConversionToTextTest, LinesSplitByTheDestinationFlushArriveWhole) {
  const std::string lines = "D00A9F3C 00FF\r\n\"Word Key\"\r\n";
  for (size_t filler = kBuffer - lines.size() - 1; filler <= kBuffer + 1; ++filler) {
    SCOPED_TRACE(filler);
    g_size = filler;
    EXPECT_EQ(0, Run(std::string("\xF6Key\0", 5), WriteAcrossTheFlush));
    EXPECT_EQ(std::string(filler, 'f') + lines, text_);
  }
}

}  // namespace
