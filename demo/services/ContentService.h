#pragma once

#include "demo/http/DemoRequest.h"
#include "demo/http/Response.h"

namespace korvessa::demo {

class World;

/// The seven calls under /dataservice/. A call that makes no sense gets an answer with `Exception` set.
Answer answerContent(const World& world, const DemoRequest& request);

} // namespace korvessa::demo
