#pragma once

namespace korvessa {

/// How one page gives way to the next.
enum class NavigationTransitionTypes {
    PUSH,        ///< in from the right; the current page object is kept for a later `POP`
    POP,         ///< back to the kept page object, in from the left, without new data
    REPLACE,     ///< in from the right, in place of the current page
    REPLACE_POP, ///< in from the left; without a state, back to the previous entry of the stack, built anew
    REPLACE_ALL, ///< in from the right; every kept page object is dropped
};

} // namespace korvessa
