#pragma once

#include "platform/mvc/Singleton.h"

namespace korvessa {

class TransitionStatus : public Singleton<TransitionStatus> {
public:
    /// True from a page request until its slide starts. The back key and the landing swipe wait it out.
    bool isTransitioning() const { return isTransitioning_; }
    void setIsTransitioning(bool isTransitioning) { isTransitioning_ = isTransitioning; }

private:
    friend Singleton;
    TransitionStatus() = default;

    bool isTransitioning_ = false;
};

} // namespace korvessa
