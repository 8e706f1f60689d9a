/*
 * Runs each tour once per screen listed here.
 */
#include "tour/Tour.h"

namespace korvessa {

// Test names may not contain hyphens, so a tablet-hd held sideways becomes tablet_hd_landscape;
// the names must also differ from one another.
INSTANTIATE_TEST_SUITE_P(, Tour,
                         testing::Values(Screen{"phone"}, Screen{"phone-hd"}, Screen{"ios-phone"},
                                         Screen{"small-tablet"}, Screen{"small-tablet", true},
                                         Screen{"tablet"}, Screen{"tablet", true}, Screen{"tablet-hd"},
                                         Screen{"tablet-hd", true}),
                         [](const auto& stop) { return stop.param.name().replace('-', '_').toStdString(); });

} // namespace korvessa
