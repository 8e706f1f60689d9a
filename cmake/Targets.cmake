# Gives a target every .cpp file below the named folders.
function(korvessa_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Precompiles the outside headers that nearly every file includes, and any further ones given.
function(korvessa_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <chrono> <functional> <map> <memory> <optional> <unordered_map> <vector>
        <QDateTime> <QImage> <QJsonArray> <QJsonObject> <QPainter> <QPainterPath> <QString> <QUrl>
        ${ARGN})
endfunction()
