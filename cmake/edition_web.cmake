# The browser edition, built by emscripten beside the desktop's, as the `web` preset
# builds it alone, with the tools this build makes natively for it (the design table's
# JSON, the icon tool), so that this build's tests play the page it made.
include(ExternalProject)
set(emscripten_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
ExternalProject_Add(edition_web
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/web
  CONFIGURE_COMMAND ${emscripten_env} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                    --toolchain /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
                    -DCMAKE_BUILD_TYPE=MinSizeRel -DCHUTECALC_WINDOW=OFF -DBUILD_TESTING=OFF
                    -DCHUTECALC_WERROR=${CHUTECALC_WERROR} -DCHUTECALC_DESIGN_EN_JSON=$<TARGET_FILE:design_en_json>
                    -DCHUTECALC_ICONES=$<TARGET_FILE:icones>
  BUILD_COMMAND ${emscripten_env} ${CMAKE_COMMAND} --build <BINARY_DIR>
  DEPENDS design_en_json icones
  INSTALL_COMMAND "")
# Built again only when what it is made of changes, so that a build with nothing changed
# does next to nothing.
file(GLOB_RECURSE sources_de_l_edition CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/rules/* ${PROJECT_SOURCE_DIR}/web/*
     ${PROJECT_SOURCE_DIR}/cmake/* ${PROJECT_SOURCE_DIR}/window/icones/*)
ExternalProject_Add_StepDependencies(edition_web build ${sources_de_l_edition} ${PROJECT_SOURCE_DIR}/CMakeLists.txt
                                     ${PROJECT_SOURCE_DIR}/tests/web/package.json
                                     $<TARGET_FILE:design_en_json> $<TARGET_FILE:icones>)
ExternalProject_Get_Property(edition_web BINARY_DIR)
# What the tests play: the folder the page and the site are made in, and the page.
set(CHUTECALC_EDITION_WEB_CONSTRUITE ${BINARY_DIR}/web)
set(CHUTECALC_PAGE ${CHUTECALC_EDITION_WEB_CONSTRUITE}/chutecalc.html)
