#pragma once

#include "app/model/facebook/StatusVO.h"
#include "app/model/twitter/TweetVO.h"

#include <variant>

namespace korvessa {

/// Something that a fan can answer: a tweet, or a wall post or an athlete's page on Facebook.
using SocialItem = std::variant<TweetVO, StatusVO>;

} // namespace korvessa
