// Writes the small sample replay that the run command opens when it is given none.
#include <iostream>

#include "tests/support/ReplayBuilder.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tarnwick_sample_replay OUTPUT.rec\n";
        return 1;
    }
    using tarnwick::test::ReplayBuilder;
    try {
        ReplayBuilder()
            .InternalName(u"Sample match")
            .MatchName("sample 2v2")
            .LengthTicks(8 * (25 * 60 + 42))
            .Date(u"12/12/2026 20:15")
            .MapPath("DATA:scenarios\\mp\\4p_duclair.sgb")
            .MapSize(416, 256)
            .AddPlayer({u"Able", 2, 6})
            .AddPlayer({u"Baker", 2, 19})
            .AddPlayer({u"Charlie", 0, 4})
            .AddPlayer({u"Dora", 2, 17})
            .WriteTo(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
