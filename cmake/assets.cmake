# The cooking scripts need the distribution's Python, which has the distribution's modules.
find_program(MURKO_PYTHON python3 HINTS /usr/bin REQUIRED)
set(MURKO_COOKED_DIR ${CMAKE_BINARY_DIR}/cooked)

# Runs with every build: the script itself knows what is out of date.
add_custom_target(assets ALL
    COMMAND ${MURKO_PYTHON} ${CMAKE_SOURCE_DIR}/tools/cook/cook.py ${MURKO_COOKED_DIR}
    COMMENT "Cooking assets"
    VERBATIM)
