cmake_minimum_required(VERSION 3.25)
# Makes the one file of the browser edition: the page's HTML with its style, the
# font, the icon and the script (which carries the wasm) inside. Called with
# -D MODELE, STYLE, POLICE (base64), ICONE (base64), SCRIPT and SORTIE.
file(READ "${MODELE}" page)
file(READ "${STYLE}" style)
file(READ "${POLICE}" police)
file(READ "${ICONE}" icone)
file(READ "${SCRIPT}" script)
string(STRIP "${police}" police)
string(STRIP "${icone}" icone)
# Inside a <script> element, only "</script" could end it early.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "@POLICE@" "${police}" style "${style}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@ICONE@" "${icone}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
file(WRITE "${SORTIE}" "${page}")
