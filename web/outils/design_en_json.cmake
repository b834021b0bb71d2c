# The tool that writes the window's design table as JSON, from which the page's
# geometry and texts are written when it is built, and which the page's tests read.
add_executable(design_en_json ${CMAKE_CURRENT_LIST_DIR}/design_en_json.cpp)
target_link_libraries(design_en_json PRIVATE rules project_warnings project_sanitizers)
