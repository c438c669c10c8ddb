// The converters of both ROM types called in the process, one table of
// cases for what they share.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "compiler/gs199/bin_to_txt.h"
#include "compiler/gs199/txt_to_bin.h"
#include "compiler/gs200/bin_to_txt.h"
#include "compiler/gs200/txt_to_bin.h"
#include "tallix2_tests/converter_test.h"
#include "tallix2_tests/syntax_error_cases.h"

namespace {

// Runs each test body once per ROM type: the parameter becomes the fixture's converters_, which
// picks both the function Compile calls and the cases that apply.
class EachRomType : public ConverterTest, public testing::WithParamInterface<Converters> {
 protected:
  EachRomType() : ConverterTest(GetParam()) {}
};

TEST_P(EachRomType, StopsAtTheFirstBadLineAndLeavesTheDestinationAlone) {
  for (const SyntaxErrorCase& c : SyntaxErrorCases()) {
    // roms lists the ROM types as characters, so a case with "2" is skipped when rom is '1'.
    if (std::strchr(c.roms, converters_.rom) == nullptr) continue;
    SCOPED_TRACE(c.name);
    // Written anew for each case, as all cases share one folder.
    Write(bin_, "old bytes");
    EXPECT_EQ(1, Compile(c.text, c.case_sensitive));
    // Opening() reads the paths that Compile has just stored in run_, so it must come after it.
    EXPECT_EQ(Opening() + SyntaxErrorReport(c), out_);
    EXPECT_EQ("old bytes", bin());
  }
}

INSTANTIATE_TEST_SUITE_P(RomTypes, EachRomType,
                         testing::Values(Converters{'1', Conv_19_Txt_to_Bin, Conv_19_Bin_to_Txt},
                                         Converters{'2', Conv_20_Txt_to_Bin, Conv_20_Bin_to_Txt}),
                         [](const testing::TestParamInfo<Converters>& info) {
                           // The std::string makes + append the character, giving "RomType1"; on a
                           // bare literal it would move the pointer.
                           return std::string("RomType") + info.param.rom;
                         });

}  // namespace
