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

# `headers` compiles each header of our own alone, without the precompiled header, so that none leans on what that or
# an earlier include happens to bring. It is not part of the ordinary build; scripts/lint builds it.
if(NOT TARGET headers)
    add_custom_target(headers)
endif()

# check_headers(target): adds to `headers` every header of the current folder and below it, but for folders that have
# a CMakeLists.txt of their own, each compiled with the include folders, definitions and options of `target`.
function(check_headers target)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    set(units)
    foreach(header ${headers})
        set(own ON)
        foreach(script ${scripts})
            cmake_path(GET script PARENT_PATH folder)
            cmake_path(IS_PREFIX folder ${header} inside)
            if(inside)
                set(own OFF)
            endif()
        endforeach()
        if(own)
            file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${header})
            set(unit ${CMAKE_BINARY_DIR}/headers/${name}.cpp)
            file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${name}\"\n")
            list(APPEND units ${unit})
        endif()
    endforeach()
    if(NOT units)
        return()
    endif()
    add_library(${target}_headers OBJECT EXCLUDE_FROM_ALL ${units})
    set_target_properties(${target}_headers PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
    target_include_directories(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_compile_options(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
    add_dependencies(headers ${target}_headers)
endfunction()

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
    check_headers(${name})
endfunction()
