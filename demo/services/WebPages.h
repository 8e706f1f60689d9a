#pragma once

#include "demo/http/DemoRequest.h"
#include "demo/http/Response.h"

namespace korvessa::demo {

class World;

/// The pages that the app opens in a web view or a browser, the probe and the analytics collector. Any other
/// address gets 404.
Response answerWebPage(const World& world, const DemoRequest& request);

} // namespace korvessa::demo
