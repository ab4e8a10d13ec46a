// The match information box, from the facts the analysis gathers.
#include "reports/HeaderText.h"

#include <gtest/gtest.h>

#include "analysis/Analysis.h"
#include "tests/support/ReplayBuilder.h"

namespace tarnwick {
namespace {

using test::ReplayBuilder;

TEST(HeaderText, GreyLabelsAndBlackValues) {
    // Length zero ticks gives the Length value 00:00:00, file version 6 shows as 2.6+, and the one
    // added player is the recorder.
    const AnalysisResult result =
        RunAnalysis(Replay{ReplayBuilder()
                               .FileVersion(6)
                               .InternalName(u"Final \u2660")
                               .MatchName("automatch")
                               .LengthTicks(0)
                               .Date(u"10-12-2016 20:32")
                               .AddPlayer({u"Red\u2122", 0, 4})
                               .Build()},
                    {}, BuiltInGameData());
    const Rgb grey{100, 100, 100};
    // Every label after the first starts with a newline, so the runs join into one field per line;
    // values keep their non-ASCII characters (the spade, the trademark sign) as given.
    const WideRuns expected = {
        {u"Name: ", grey},     {u"Final \u2660", kBlack},      {u"\nMatch: ", grey},      {u"automatch", kBlack},
        {u"\nVersion: ", grey}, {u"2.6+", kBlack},             {u"\nType: ", grey},       {u"Multiplayer", kBlack},
        {u"\nLength: ", grey},  {u"00:00:00", kBlack},         {u"\nDate: ", grey},       {u"10-12-2016 20:32", kBlack},
        {u"\nMap: ", grey},     {u"Semois", kBlack},            {u"\nRecorded by: ", grey}, {u"Red\u2122", kBlack},
    };
    EXPECT_EQ(BuildHeaderText(result.match), expected);
    // BuildViews adds a Result field after the header fields; nobody leaves this one-player
    // replay, so the result reads as unknown.
    WideRuns withResult = expected;
    withResult.push_back({u"\nResult: ", grey});
    withResult.push_back({u"unknown: nobody left before the recording ended", kBlack});
    EXPECT_EQ(BuildViews(result).headerText, withResult);
}

}  // namespace
}  // namespace tarnwick
