#include "app/view/components/mainnav/MainNavButtonDivider.h"

#include "app/util/Palette.h"

namespace korvessa {

MainNavButtonDivider::MainNavButtonDivider() : Shape({kWidth, kHeight}, Palette::kRule) {}

} // namespace korvessa
