#pragma once

namespace korvessa::demo {

/// A news story that can be told of any athlete; see `Athlete::fillIn` for the blanks.
struct Story {
    const char* headline;
    const char* topic;
    /// HTML. The article's picture goes between the two.
    const char* opening;
    const char* rest;
};

/// The stories come round again after sixteen, which is one page of the latest news.
const Story& storyNumber(int number);

} // namespace korvessa::demo
