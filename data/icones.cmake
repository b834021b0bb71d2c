# The icon tool, which draws the application icon at each size a desktop or a home
# screen asks for; the desktop's install and the page's site both run it.
add_executable(icones ${CMAKE_CURRENT_LIST_DIR}/icones.cpp)
target_link_libraries(icones PRIVATE rules Qt6::Gui project_warnings project_sanitizers)
