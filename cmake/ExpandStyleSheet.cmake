# Writes the style sheet OUTPUT from SOURCE, in which a rule for "name@" stands for one rule in each
# density bucket. Run with: cmake -DSOURCE=... -DOUTPUT=... -P ExpandStyleSheet.cmake

function(rule_for_density rule dpi result)
    string(REPLACE "@" "${dpi}" rule "${rule}")
    while(rule MATCHES "^(.*[: -])([0-9]+)dp(.*)$")
        math(EXPR pixels "(${CMAKE_MATCH_2} * ${dpi} + 80) / 160")
        set(rule "${CMAKE_MATCH_1}${pixels}px${CMAKE_MATCH_3}")
    endwhile()
    set(${result} "${rule}" PARENT_SCOPE)
endfunction()

file(READ "${SOURCE}" source)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" source "${source}")
# A semicolon would split a CMake list, so another character stands in for it.
string(REPLACE ";" "|" source "${source}")
string(REGEX MATCHALL "[^{}]+{[^}]*}" rules "${source}")

set(sheet "")
foreach(rule IN LISTS rules)
    string(STRIP "${rule}" rule)
    if(rule MATCHES "@")
        foreach(dpi 160 240 320)
            rule_for_density("${rule}" ${dpi} expanded)
            string(APPEND sheet "${expanded}\n")
        endforeach()
    else()
        string(APPEND sheet "${rule}\n")
    endif()
endforeach()

if(sheet MATCHES "[^\n]*[0-9]dp[^\n]*")
    message(FATAL_ERROR "A length in dp needs a rule whose name ends in @: ${CMAKE_MATCH_0}")
endif()
string(REPLACE "|" ";" sheet "${sheet}")
file(WRITE "${OUTPUT}" "${sheet}")
