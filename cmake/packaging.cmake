# A Debian package of the game, made with `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chutecalc)
set(CPACK_PACKAGE_VENDOR "L'équipe CHUTECALC")
set(CPACK_PACKAGE_CONTACT "L'équipe CHUTECALC <equipe@chutecalc.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jeu pour s'entraîner aux tables de multiplication")
set(CPACK_PACKAGE_DESCRIPTION
    "Une brique portant une multiplication tombe dans l'aire de jeu ; on la dirige avec les
flèches vers la case qui montre le résultat. Toutes les 20 bonnes réponses, de nouvelles
tables entrent en jeu, puis la chute s'accélère. Le jeu est en français.
.
A game for practising the multiplication tables: steer the falling brick onto the box
that shows its product.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://chutecalc.org)
# The package's Depends are read off the libraries the binary really links, and GLib's
# package, whose GIO the program opens itself where it reads GSettings.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libglib2.0-0")
# The design's look-alike font, and Qt's Wayland support for desktops without X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, qt6-wayland")
include(CPack)
