#pragma once

#include "platform/mvc/Singleton.h"

namespace korvessa {

class TransitionStatus : public Singleton<TransitionStatus> {
public:
    /// True from a page request until its slide starts. The back key and the landing swipe wait it out.
    bool isTransitioning = false;

private:
    friend Singleton;
    TransitionStatus() = default;
};

} // namespace korvessa
