# Finds the game's typefaces by family and writes their files into a source file of the engine.
find_program(FC_MATCH fc-match REQUIRED)

# Sets MURKO_FONT_<name> to the initialiser `{"file", index in the file}`.
function(murko_find_font name family style)
    execute_process(COMMAND ${FC_MATCH} "--format=%{family[0]};%{file};%{index}" "${family}:style=${style}"
                    OUTPUT_VARIABLE match COMMAND_ERROR_IS_FATAL ANY)
    list(POP_FRONT match found file index)
    # Fontconfig answers with its nearest font rather than with none.
    if(NOT found STREQUAL family)
        message(FATAL_ERROR "The font \"${family}\" is not installed. Run scripts/install-packages.")
    endif()
    set(MURKO_FONT_${name} "{\"${file}\", ${index}}" PARENT_SCOPE)
endfunction()

murko_find_font(HEADING "Cherry Bomb" Regular)
murko_find_font(LATIN "Noto Sans" Bold)
murko_find_font(THAI "Noto Sans Thai" Bold)
murko_find_font(SYMBOLS "Noto Sans Symbols" Bold)
murko_find_font(DINGBATS "Noto Sans Symbols2" Regular)
foreach(region KR JP SC TC)
    murko_find_font(${region} "Noto Sans CJK ${region}" Bold)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/src/engine/text/font_files.cpp.in
               ${CMAKE_BINARY_DIR}/generated/font_files.cpp @ONLY)
target_sources(engine_objects PRIVATE ${CMAKE_BINARY_DIR}/generated/font_files.cpp)
