# Where the bake puts run-time files. Assets are looked up here first, then in assets/.
set(BAKED_DIR ${CMAKE_BINARY_DIR}/baked)

set(STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)

# The one precompiled header that the libraries share.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${STANDARD_HEADERS})

function(add_folders)
    foreach(folder ${ARGN})
        file(GLOB script CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(script)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# add_module(name [USES our libraries...] [WRAPS third-party libraries...] [PRECOMPILE <headers>...])
#
# Makes a library of every source in the current folder and below it. What it wraps stays private to it.
# PRECOMPILE gives it a precompiled header of its own, for heavy third-party headers.
function(add_module name)
    cmake_parse_arguments(ARG "" "" "USES;WRAPS;PRECOMPILE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
    if(ARG_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS} ${ARG_PRECOMPILE})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()
