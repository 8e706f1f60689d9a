#pragma once

namespace korvessa {

/// The switches of the configuration document, set at start-up before any page exists.
struct ApplicationSettings {
    /// Whether the athlete page links to the external athlete-profile project.
    static inline bool hasTessary = true;
};

} // namespace korvessa
