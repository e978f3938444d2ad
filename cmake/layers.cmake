# Sets `out` to every .cpp file below the given folders.
function(murko_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    if(NOT files)
        # CMake refuses a target without sources.
        set(files ${CMAKE_BINARY_DIR}/generated/empty.cpp)
        file(CONFIGURE OUTPUT ${files} CONTENT "")
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Declares the layer `name`, built from FOLDERS, on top of the layers in USES. Its third-party
# LIBRARIES stay private to it. A main.cpp belongs to a program, never to a layer.
#
# Components register themselves and content reaches them by name only, so a layer is always linked
# whole. Its include folder holds links to its own folders alone: a header of a layer that it does
# not use cannot be found.
function(murko_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
    set(include_dir ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_dir})
    foreach(folder ${ARG_FOLDERS})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_dir}/${folder} SYMBOLIC)
    endforeach()

    murko_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PRIVATE ${include_dir})
    target_link_libraries(${name}_objects PRIVATE ${ARG_LIBRARIES})

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_dir})
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects> ${ARG_USES})
    foreach(library ${ARG_LIBRARIES})
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
    foreach(layer ${ARG_USES})
        target_include_directories(${name}_objects PRIVATE
                                   $<TARGET_PROPERTY:${layer},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
endfunction()
