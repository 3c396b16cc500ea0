// The ffmpeg argument string: its exact form, the filter chain for each combination of
// settings, the quoting of paths, and its independence from the user's locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FFmpegMastering.h"
#include "engine/MasterSettings.h"
#include "platform/Errors.h"
#include "platform/FileItem.h"
#include "platform/NumberText.h"
#include "support/WindowDefaults.h"
#include "support/TestSupport.h"

using FFmpegMastering::Arguments;
using FFmpegMastering::DBToAmplitude;
using FFmpegMastering::Quote;
using platform::FileItem;

namespace {

// Checks the text that Arguments builds for ffmpeg and the shell quoting that Quote gives to
// paths. ArgumentsFor builds the string for this fixed pair of paths, FiltersOf cuts the -af chain
// out of it and splits it, and NamesOf and OptionOf reduce a filter to its name or one option. The
// tests start from a WindowDefaults record, change some fields and compare the result with literal
// text. One test pins the complete string, and the others look at single stages, failing arguments
// or what a real shell makes of the quoting.
const std::string kSource = "/music/03 - Song.mp3";
const std::string kDestination = "/music/Song_mastered.wav";

std::string ArgumentsFor(const std::shared_ptr<MasterSettings>& settings) {
  return Arguments(FileItem::FromNativePath(kSource), FileItem::FromNativePath(kDestination), settings);
}

// The filters of the chain, taken back out of the argument string.
std::vector<std::string> FiltersOf(const std::string& arguments) {
  const std::string before = " -vn -af \"";
  const std::string after = "\" \"" + kDestination + "\"";
  // The chain lies between the first " -vn -af " and the last quoted destination. This finds it
  // only for strings built with kDestination, so ArgumentsFor has to be the source of the text.
  const std::size_t start = arguments.find(before);
  const std::size_t end = arguments.rfind(after);
  EXPECT_NE(start, std::string::npos) << arguments;
  EXPECT_NE(end, std::string::npos) << arguments;
  // EXPECT_NE records a failure but does not leave the function, and ASSERT_NE cannot be used
  // where a value is returned. Without this return the subtraction below would work with npos.
  if (start == std::string::npos || end == std::string::npos) return {};
  const std::string chain = arguments.substr(start + before.size(), end - start - before.size());

  std::vector<std::string> filters;
  std::size_t from = 0;
  // Splitting at every comma is enough because no filter text expected here has a comma among its
  // options.
  for (std::size_t comma; (comma = chain.find(',', from)) != std::string::npos; from = comma + 1) {
    filters.push_back(chain.substr(from, comma - from));
  }
  // The text after the last comma is a filter too. An empty chain therefore gives one empty
  // string, not an empty list.
  filters.push_back(chain.substr(from));
  return filters;
}

std::vector<std::string> NamesOf(const std::vector<std::string>& filters) {
  std::vector<std::string> names;
  // A filter without options, such as areverse, has no '='. The search then gives npos and substr
  // keeps the whole text.
  for (const std::string& filter : filters) names.push_back(filter.substr(0, filter.find('=')));
  return names;
}

// The text of one option ("threshold") of a filter text ("agate=threshold=0.001:ratio=2").
std::string OptionOf(const std::string& filter, const std::string& option) {
  // The first option follows the '=' after the filter name and later ones follow a ':'. Searching
  // with the separator in front keeps an option from matching the tail of a longer name.
  std::size_t at = filter.find("=" + option + "=");
  if (at == std::string::npos) at = filter.find(":" + option + "=");
  if (at == std::string::npos) return {};
  // The 2 covers the separator and the '='. For "ratio" in "agate=threshold=0.001:ratio=2", at is
  // 21 and start is 21 + 5 + 2 = 28, the position of the "2".
  const std::size_t start = at + option.size() + 2;
  // After the last option there is no further ':', so the count is npos minus start, which substr
  // cuts down to the rest of the text.
  return filter.substr(start, filter.find(':', start) - start);
}

double ValueOf(const std::string& text) {
  double value = 0.0;
  // std::from_chars ignores the locale and reads only a decimal point. The check on ptr makes
  // trailing characters a failure, so "0.5dB" does not pass as 0.5.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << "not a number: " << text;
  return value;
}

// These seven stages stay in the chain when every switch is off and the gate is left out. The
// order counts, because NamesOf results are compared with the list as a whole.
const std::vector<std::string> kAlwaysThere = {"highpass", "bass", "equalizer", "treble",
                                               "acompressor", "asoftclip", "alimiter"};

// The list is taken by value, so the insertion does not change kAlwaysThere for the cases that
// follow.
std::vector<std::string> WithFirst(const std::string& first, std::vector<std::string> rest) {
  rest.insert(rest.begin(), first);
  return rest;
}

// The argument string for the window's defaults, written out whole.
std::string ExpectedDefaultArguments() {
  // This is the amplitude of a -4 dB ceiling, since -4 / 20 = -0.2. It carries all the digits of
  // the double, so rounding the number in the argument string would break the comparison.
  const std::string ceiling = "0.6309573444801932";  // 10 to the power -0.2
  const std::string ratio = "2.7199999999999998";    // 4.0 * 0.38 + 1.2 in doubles
  // The same text stands at both ends of the chain. ffmpeg's silenceremove takes silence off the
  // start here, so the end is trimmed by reversing the audio, trimming its start again and
  // reversing it back.
  const std::string startTrim =
      "silenceremove=start_periods=1:start_duration=0.03:start_threshold=-56dB:start_silence=0.12";
  return "-hide_banner -nostdin -y -i \"/music/03 - Song.mp3\" -vn -af \"" +
         startTrim +
         ",adeclick=w=55:o=75:t=6"
         ",agate=threshold=0.001:ratio=2:attack=20:release=250"
         ",silenceremove=stop_periods=-1:stop_duration=0.50:stop_threshold=-65dB:stop_silence=0.10"
         ",highpass=f=25"
         ",bass=g=1.5:f=140:w=0.7"
         ",equalizer=f=1200:t=q:w=0.9:g=0"
         ",treble=g=1:f=6500:w=0.7"
         ",acompressor=threshold=-17.2dB:ratio=" + ratio + ":attack=15:release=100:detection=peak:link=maximum"
         ",asoftclip=type=tanh:threshold=" + ceiling + ":output=" + ceiling +
         ",dynaudnorm=f=500:g=7:p=" + ceiling + ":m=8"
         ",alimiter=limit=" + ceiling + ":attack=5:release=50:level=disabled"
         ",areverse," + startTrim + ",areverse"
         "\" \"/music/Song_mastered.wav\"";
}

}  // namespace

// The amplitude is 10 to the power dB / 20, so -20 gives 10^-1 = 0.1 and -60 gives 10^-3 = 0.001.
// The -4 case needs a tolerance because its expected value is rounded to six places.
TEST(DBToAmplitude, ConvertsDecibelsToLinearAmplitude) {
  EXPECT_DOUBLE_EQ(DBToAmplitude(0.0), 1.0);
  EXPECT_DOUBLE_EQ(DBToAmplitude(-20.0), 0.1);
  EXPECT_DOUBLE_EQ(DBToAmplitude(-60.0), 0.001);
  EXPECT_NEAR(DBToAmplitude(-4.0), 0.630957, 1e-6);
}

TEST(Arguments, WindowDefaultsGiveTheWholeCommandLine) {
  const std::string expected = ExpectedDefaultArguments();
  EXPECT_EQ(ArgumentsFor(WindowDefaults()), expected);
}

TEST(Arguments, NumbersAreWrittenWithAPointUnderACommaLocale) {
  const std::string expected = ExpectedDefaultArguments();
  // Under such a locale a number could come out as 0,63. ffmpeg separates filters by commas, so
  // the chain would fall apart in the middle of an option.
  testsupport::CommaLocale commaLocale;
  // Without the locale the comparison would only repeat the previous test, so the test reports
  // itself as skipped instead of passed.
  if (!commaLocale.Active()) GTEST_SKIP() << "no comma-decimal locale on this machine (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
  EXPECT_EQ(ArgumentsFor(WindowDefaults()), expected);
}

struct ChainCase {
  const char* label;
  std::function<void(MasterSettings&)> change;  // applied to the window's defaults
  // The complete chain in order. An empty list means that the case does not check names, only
  // exactFilters.
  std::vector<std::string> names;
  std::vector<std::string> exactFilters;  // texts that must stand in the chain as they are
};

TEST(Arguments, FilterChainFollowsTheSettings) {
  // The gate has no switch of its own. Its threshold decides, so the cases that want it gone set
  // NoiseGateDB as well: -80 and below leave it out, -79.9 brings it in.
  const auto allOff = [](MasterSettings& s) {
    s.TrimDeadSpace = s.RemoveClicks = s.RemoveInaudibleAudio = s.Normalize = false;
  };
  // The expected numbers follow from the settings. Compression c gives the threshold -10 - 1.8c
  // and the ratio 1.2 + 0.38c, so 10 gives -28 dB and 5. Click sensitivity s gives t = 11 - s, so
  // 1 gives 10 and 10 gives 1. The trim threshold is lowered by 30, from -36 to -66 dB. In the
  // record with no field set, the gate stands at 0 dB, which is above -80, so agate is present
  // with the linear threshold 1.
  const std::vector<ChainCase> cases = {
      {"all options off, gate at -80 (left out)",
       [&](MasterSettings& s) { allOff(s); s.NoiseGateDB = -80.0; },
       kAlwaysThere,
       {}},
      {"all options off, gate below -80",
       [&](MasterSettings& s) { allOff(s); s.NoiseGateDB = -95.0; },
       kAlwaysThere,
       {}},
      {"all options off, gate at -79.9 (in)",
       [&](MasterSettings& s) { allOff(s); s.NoiseGateDB = -79.9; },
       WithFirst("agate", kAlwaysThere),
       {}},
      {"window defaults",
       [](MasterSettings&) {},
       {"silenceremove", "adeclick", "agate", "silenceremove", "highpass", "bass", "equalizer", "treble",
        "acompressor", "asoftclip", "dynaudnorm", "alimiter", "areverse", "silenceremove", "areverse"},
       {}},
      {"gate off with every option on",
       [](MasterSettings& s) { s.NoiseGateDB = -80.0; },
       {"silenceremove", "adeclick", "silenceremove", "highpass", "bass", "equalizer", "treble", "acompressor",
        "asoftclip", "dynaudnorm", "alimiter", "areverse", "silenceremove", "areverse"},
       {}},
      {"compression 0",
       [](MasterSettings& s) { s.Compression = 0.0; },
       {},
       {"acompressor=threshold=-10dB:ratio=1.2:attack=15:release=100:detection=peak:link=maximum"}},
      {"compression 10",
       [](MasterSettings& s) { s.Compression = 10.0; },
       {},
       {"acompressor=threshold=-28dB:ratio=5:attack=15:release=100:detection=peak:link=maximum"}},
      {"click sensitivity 1", [](MasterSettings& s) { s.ClickSensitivity = 1.0; }, {}, {"adeclick=w=55:o=75:t=10"}},
      {"click sensitivity 10", [](MasterSettings& s) { s.ClickSensitivity = 10.0; }, {}, {"adeclick=w=55:o=75:t=1"}},
      {"trim threshold -36",
       [](MasterSettings& s) { s.TrimThresholdDB = -36.0; },
       {},
       {"silenceremove=start_periods=1:start_duration=0.03:start_threshold=-66dB:start_silence=0.12"}},
      {"gains and inaudible threshold",
       [](MasterSettings& s) {
         // The gains and the inaudible threshold reach the filters unconverted. A whole number is
         // written without decimals, so -8.0 becomes "-8", while 2.5 stays "2.5".
         s.BassDB = -8.0;
         s.MidsDB = 2.5;
         s.TrebleDB = 8.0;
         s.InaudibleThresholdDB = -90.0;
       },
       {},
       {"bass=g=-8:f=140:w=0.7", "equalizer=f=1200:t=q:w=0.9:g=2.5", "treble=g=8:f=6500:w=0.7",
        "silenceremove=stop_periods=-1:stop_duration=0.50:stop_threshold=-90dB:stop_silence=0.10"}},
      {"a record none of whose fields was set",
       [](MasterSettings& s) { s = MasterSettings{}; },
       WithFirst("agate", kAlwaysThere),
       {"agate=threshold=1:ratio=2:attack=20:release=250", "highpass=f=25", "bass=g=0:f=140:w=0.7",
        "equalizer=f=1200:t=q:w=0.9:g=0", "treble=g=0:f=6500:w=0.7",
        "acompressor=threshold=-10dB:ratio=1.2:attack=15:release=100:detection=peak:link=maximum",
        "asoftclip=type=tanh:threshold=1:output=1", "alimiter=limit=1:attack=5:release=50:level=disabled"}},
  };

  for (const ChainCase& chainCase : cases) {
    SCOPED_TRACE(chainCase.label);
    // Each case gets its own record, so a change made by one case cannot reach the next.
    auto settings = WindowDefaults();
    chainCase.change(*settings);
    const std::vector<std::string> filters = FiltersOf(ArgumentsFor(settings));
    if (!chainCase.names.empty()) {
      EXPECT_EQ(NamesOf(filters), chainCase.names);
    }
    for (const std::string& exact : chainCase.exactFilters) {
      // Exact texts may stand anywhere in the chain. Position is checked only through the names.
      EXPECT_NE(std::find(filters.begin(), filters.end(), exact), filters.end()) << "missing " << exact;
    }
  }
}

TEST(Arguments, GateThresholdIsALinearAmplitude) {
  auto settings = WindowDefaults();
  settings->NoiseGateDB = -79.9;
  const std::vector<std::string> filters = FiltersOf(ArgumentsFor(settings));
  // The gate is third in the default chain, after silenceremove and adeclick. The size has to be
  // asserted before index 2 is read.
  ASSERT_GT(filters.size(), 2u);
  ASSERT_EQ(NamesOf(filters)[2], "agate");
  // -79.9 dB is 10^(-79.9 / 20) = 10^-3.995, about 0.000101158. Passing the decibel figure through
  // would give a negative number here.
  EXPECT_NEAR(ValueOf(OptionOf(filters[2], "threshold")), 0.000101158, 1e-9);
}

TEST(Arguments, OutputCeilingAmplitudeIsTheSameTextAtEveryPlace) {
  struct {
    double ceilingDB;
    double amplitude;
  } const cases[] = {{-6.0, 0.501187}, {-0.1, 0.988553}, {-4.0, 0.630957}};
  for (const auto& ceilingCase : cases) {
    SCOPED_TRACE(ceilingCase.ceilingDB);
    auto settings = WindowDefaults();
    settings->OutputCeilingDB = ceilingCase.ceilingDB;
    const std::vector<std::string> filters = FiltersOf(ArgumentsFor(settings));
    // With the defaults the chain has 15 filters, and 9, 10 and 11 are asoftclip, dynaudnorm and
    // alimiter. A stage added or removed earlier in the chain shifts these indexes.
    ASSERT_EQ(filters.size(), 15u);
    // The text is read from one filter, checked as a number and then required letter for letter in
    // all three. For -6 dB the number is 10^-0.3, about 0.501187.
    const std::string amplitude = OptionOf(filters[9], "threshold");
    EXPECT_NEAR(ValueOf(amplitude), ceilingCase.amplitude, 1e-6);
    EXPECT_EQ(filters[9], "asoftclip=type=tanh:threshold=" + amplitude + ":output=" + amplitude);
    EXPECT_EQ(filters[10], "dynaudnorm=f=500:g=7:p=" + amplitude + ":m=8");
    EXPECT_EQ(filters[11], "alimiter=limit=" + amplitude + ":attack=5:release=50:level=disabled");
  }
}

TEST(Arguments, NumbersOfStagesThatAreOffHaveNoEffect) {
  auto off = WindowDefaults();
  off->TrimDeadSpace = off->RemoveClicks = off->RemoveInaudibleAudio = false;
  // The copy is made after the switches are turned off, so the two records differ only in the
  // three numbers set below. NoiseGateDB is not among them, because that number alone decides
  // whether its stage is present.
  auto changed = std::make_shared<MasterSettings>(*off);
  changed->TrimThresholdDB = -36.0;
  changed->ClickSensitivity = 1.0;
  changed->InaudibleThresholdDB = -40.0;
  EXPECT_EQ(ArgumentsFor(changed), ArgumentsFor(off));
}

TEST(Arguments, PathsAreQuotedForTheShell) {
  const std::string source = "/music/a \"b\" $c `d` \\e 'f' Café.wav";
  const std::string destination = "/out/x$y.wav";
  const std::string arguments =
      Arguments(FileItem::FromNativePath(source), FileItem::FromNativePath(destination), WindowDefaults());
  // rfind with position 0 can match only at the start, so this is a prefix test. The single quotes
  // and the é must come through without a backslash.
  EXPECT_EQ(arguments.rfind("-hide_banner -nostdin -y -i \"/music/a \\\"b\\\" \\$c \\`d\\` \\\\e 'f' Café.wav\" -vn -af \"", 0), 0u)
      << arguments;
  const std::string end = "\" \"/out/x\\$y.wav\"";
  ASSERT_GE(arguments.size(), end.size());
  EXPECT_EQ(arguments.substr(arguments.size() - end.size()), end);
}

TEST(Arguments, NothingForAnArgumentRaisesTheNilObjectError) {
  // Each call has a single null argument and valid ones beside it, so the error can come only from
  // that argument.
  const auto item = FileItem::FromNativePath(kSource);
  EXPECT_THROW(Arguments(item, item, nullptr), platform::NilObjectError);
  EXPECT_THROW(Arguments(nullptr, item, WindowDefaults()), platform::NilObjectError);
  EXPECT_THROW(Arguments(item, nullptr, WindowDefaults()), platform::NilObjectError);
}

TEST(Quote, TheShellReadsTheTextBackByteForByte) {
  const std::vector<std::string> texts = {
      "plain",
      "",
      "two words  and\ttab",
      "double \"quote\"",
      "back\\slash and \\\" and trailing \\",
      "dollar $HOME ${HOME} $(touch PWNED) $1",
      "backquote `touch PWNED`",
      "single 'quote' it's",
      "line\nend\n",
      "backslash before line end \\\nnext",
      "glob * ? [a] ~ ! # ; | & < > ( ) { }",
      "Ünïcödé 日本語 ",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // Starting at -1 makes the check below fail if no exit code was stored.
    int exitCode = -1;
    // printf %s prints its argument unchanged, so the output equals the text only if the shell
    // took the quoted form as one word and expanded nothing in it.
    EXPECT_EQ(testsupport::RunShell("printf %s " + Quote(text), &exitCode), text);
    EXPECT_EQ(exitCode, 0);
  }
  // Two of the texts contain "touch PWNED". Had the shell run either substitution, a file would be
  // left behind.
  EXPECT_FALSE(testsupport::HostileMarkerExists(std::filesystem::current_path()));
}

TEST(Quote, EscapesExactlyTheFourCharactersSpecialInDoubleQuotes) {
  // The double quote, backslash, dollar sign and backquote each get a backslash. The single quote,
  // line end and é below stay bare, and empty text still gives a pair of quotes, so it remains an
  // argument.
  EXPECT_EQ(Quote("a\"b\\c$d`e"), "\"a\\\"b\\\\c\\$d\\`e\"");
  EXPECT_EQ(Quote("it's a\nline é"), "\"it's a\nline é\"");
  EXPECT_EQ(Quote(""), "\"\"");
}
