#pragma once

#include "demo/http/DemoRequest.h"
#include "demo/http/Response.h"

#include <QDateTime>

namespace korvessa::demo {

class World;

/// Twitter's search, timeline, PIN sign-in and posts. A post or a token request with a wrong signature gets
/// 401.
Answer answerTwitter(const World& world, const DemoRequest& request, const QDateTime& now);

} // namespace korvessa::demo
