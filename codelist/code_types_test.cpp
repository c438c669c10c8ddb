#include "codelist/code_types.h"

#include <gtest/gtest.h>

namespace {

struct TypeCase {
  uint8_t type;
  Firmware firmware;
  const char* version;  // "" for none
  int width;
  int value_digits;
};

// clang-format off
const TypeCase kTypes[] = {
    {0x80, Firmware::kAll, "", 16, 4},      {0x30, Firmware::kAll, "", 8, 4},
    {0x00, Firmware::kAll, "", 0, 4},       {0xD0, Firmware::kVersion, "2.2", 16, 4},
    {0xE3, Firmware::kVersion, "2.2", 8, 4}, {0x11, Firmware::kVersion, "2.2", 16, 4},
    {0x21, Firmware::kVersion, "2.2", 8, 4}, {0x50, Firmware::kVersion, "2.2", 0, 4},
    {0xC0, Firmware::kVersion, "2.41", 16, 4}, {0xC2, Firmware::kVersion, "2.41", 0, 4},
    {0xD6, Firmware::kVersion, "2.41", 0, 4}, {0x81, Firmware::kNone, "", 0, 4},
    {0xC3, Firmware::kNone, "", 0, 4},      {0x1F, Firmware::kNone, "", 0, 4},
    {0x90, Firmware::kNone, "", 0, 8},      {0xA7, Firmware::kNone, "", 0, 8},
    {0xF5, Firmware::kNone, "", 0, 8},      {0x51, Firmware::kNone, "", 0, 8},
    {0xD7, Firmware::kNone, "", 0, 8},      {0xFF, Firmware::kNone, "", 0, 4},
};
// clang-format on

TEST(FindCodeType, GivesTheFirmwareTheWidthAndTheDigitsOfEachType) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const CodeType& t = FindCodeType(c.type);
    EXPECT_EQ(c.firmware, t.firmware);
    EXPECT_STREQ(c.version, t.version);
    EXPECT_EQ(c.width, t.width);
    EXPECT_EQ(c.value_digits, t.value_digits);
  }
}

// Which of the emulator's 8 + 8 digit types become cartridge lines, and
// which lose a restore on the way.
TEST(FindCodeType, GivesTheCartridgeFormOfAnEightPlusEightDigitLine) {
  const struct {
    uint8_t type;
    LongForm form;
    bool restores;
  } kCases[] = {
      {0x90, LongForm::kTwoWrites, false}, {0xA6, LongForm::kCompare16, false},
      {0xA7, LongForm::kCompare16, true},  {0xA8, LongForm::kCompare8, true},
      {0x80, LongForm::kShortLine, false}, {0xE3, LongForm::kShortLine, false},
      {0xC0, LongForm::kShortLine, false}, {0x50, LongForm::kNone, false},
      {0xC2, LongForm::kNone, false},      {0x91, LongForm::kNone, false},
      {0xA5, LongForm::kNone, false},      {0xF4, LongForm::kNone, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(c.form, FindCodeType(c.type).long_form);
    EXPECT_EQ(c.restores, FindCodeType(c.type).restores);
  }
}

// Where the documents disagree, the table says so.
TEST(FindCodeType, NamesWhatAnotherDocumentGives) {
  EXPECT_STREQ("all", FindCodeType(0xD0).other);
  EXPECT_STREQ("2.41", FindCodeType(0x50).other);
  EXPECT_STREQ("all", FindCodeType(0xC1).other);
  EXPECT_STREQ("", FindCodeType(0xD1).other);
}

}  // namespace

namespace {

// The lines that belong to the line before them, and what the two
// emulator cores run, C2 by the line after it.
TEST(CoresRunning, GivesHowManyCoresRunALineAndWhichTypesGovernTheNext) {
  const struct {
    uint8_t type;
    int next;  // -1: the code's last line
    bool governs;
    int cores;
    // clang-format off
  } kCases[] = {
      {0x80, -1, false, 2},  {0x30, 0x80, false, 2}, {0x10, -1, false, 2},
      {0x21, -1, false, 2},  {0xD0, 0x80, true, 2},  {0xD3, 0x30, true, 2},
      {0xE0, 0x80, true, 2}, {0xE3, 0xD0, true, 2},  {0x50, 0x80, true, 2},
      {0xD4, 0x80, true, 1}, {0xC2, 0x80, true, 2},  {0xC2, 0x30, true, 1},
      {0xC2, 0x10, true, 0}, {0xC2, -1, true, 0},    {0xC0, -1, false, 0},
      {0xC1, 0x80, false, 0}, {0xD5, -1, false, 0},  {0xD6, -1, false, 0},
      {0x00, 0x50, false, 0}, {0x81, -1, false, 0},  {0x90, -1, false, 0},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.type) + " before " + std::to_string(c.next));
    EXPECT_EQ(c.governs, FindCodeType(c.type).governs);
    EXPECT_EQ(c.cores, CoresRunning(c.type, c.next));
  }
}

}  // namespace

namespace {

// Of the types that firmware 2.2 and later run, ROM type 1 runs only those
// of every firmware for sure; for those that another document gives to
// every firmware, the documents disagree.
TEST(RunsOnRomType1, OnlyTheTypesOfEveryFirmwareForSure) {
  const struct {
    uint8_t type;
    FirmwareRuns runs;
  } kCases[] = {
      {0x80, FirmwareRuns::kYes},      {0x30, FirmwareRuns::kYes},
      {0x00, FirmwareRuns::kYes},      {0xD0, FirmwareRuns::kDisputed},
      {0xC1, FirmwareRuns::kDisputed}, {0xC2, FirmwareRuns::kDisputed},
      {0xD1, FirmwareRuns::kNo},       {0xE0, FirmwareRuns::kNo},
      {0x10, FirmwareRuns::kNo},       {0x21, FirmwareRuns::kNo},
      {0x50, FirmwareRuns::kNo},       {0xD4, FirmwareRuns::kNo},
      {0xD6, FirmwareRuns::kNo},       {0xC0, FirmwareRuns::kNo},
      {0x81, FirmwareRuns::kNo},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(c.runs, RunsOnRomType1(c.type));
  }
}

}  // namespace
