#pragma once

#include "demo/http/DemoRequest.h"
#include "demo/http/Response.h"

#include <QCache>

#include <mutex>

namespace korvessa::demo {

class World;

/// The seven calls under /dataservice/. A call that makes no sense gets an answer with `Exception` set.
///
/// Each answer is built once and kept: the world does not change, and a page of two thousand athletes takes
/// longer to build than the app takes to read it. Safe to use from any thread; the world must outlive it.
class ContentService {
public:
    explicit ContentService(const World& world);

    Answer answer(const DemoRequest& request);

private:
    const World* world_;
    std::mutex mutex_;
    QCache<QString, Response> cache_;
};

} // namespace korvessa::demo
