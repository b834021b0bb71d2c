cmake_minimum_required(VERSION 3.25)
# Makes one page of the browser edition: the page's HTML with its style, the font,
# the icon, the script and its wasm inside, under a security policy that lets in
# nothing but these, by their hashes. Called with -D MODELE, STYLE, POLICE (base64),
# ICONE (base64), SCRIPT, WASM (base64), ALERTE and EXPLICATIONS (the game's texts, as
# HTML) and SORTIE; and, for the page hosted as an installable app, INSTALLATION: the
# head's links to its manifest and home-screen icon, which the policy then lets in
# from the page's own site, with its worker.

# A policy names a hash in base64; CMake gives it in hex.
function(empreinte texte sortie)
  string(SHA256 hex "${texte}")
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(base64 "")
  # 32 bytes: ten groups of three, six characters each in hex and four in base64...
  foreach(debut RANGE 0 54 6)
    string(SUBSTRING "${hex}" ${debut} 6 groupe)
    math(EXPR valeur "0x${groupe}")
    foreach(decalage 18 12 6 0)
      math(EXPR indice "(${valeur} >> ${decalage}) & 63")
      string(SUBSTRING "${alphabet}" ${indice} 1 caractere)
      string(APPEND base64 "${caractere}")
    endforeach()
  endforeach()
  # ... and two bytes left, padded to three characters and an "=".
  string(SUBSTRING "${hex}" 60 4 groupe)
  math(EXPR valeur "0x${groupe} << 2")
  foreach(decalage 12 6 0)
    math(EXPR indice "(${valeur} >> ${decalage}) & 63")
    string(SUBSTRING "${alphabet}" ${indice} 1 caractere)
    string(APPEND base64 "${caractere}")
  endforeach()
  set(${sortie} "'sha256-${base64}='" PARENT_SCOPE)
endfunction()

file(READ "${MODELE}" page)
file(READ "${STYLE}" style)
file(READ "${POLICE}" police)
file(READ "${ICONE}" icone)
file(READ "${SCRIPT}" script)
file(READ "${WASM}" wasm)
file(READ "${ALERTE}" alerte)
file(READ "${EXPLICATIONS}" explications)
string(STRIP "${police}" police)
string(STRIP "${icone}" icone)
string(STRIP "${wasm}" wasm)
string(REGEX REPLACE "\n$" "" alerte "${alerte}")
string(REGEX REPLACE "\n$" "" explications "${explications}")
# Inside a <script> element, only "</script" could end it early.
string(REPLACE "</script" "<\\/script" script "${script}")
string(REPLACE "@POLICE@" "${police}" style "${style}")
empreinte("${style}" empreinte_style)
empreinte("${script}" empreinte_script)

set(installation "")
set(images "data:")
set(du_site "")
if(INSTALLATION)
  file(READ "${INSTALLATION}" installation)
  set(images "data: 'self'")
  set(du_site " manifest-src 'self'; worker-src 'self';")
endif()
set(politique "default-src 'none'; script-src ${empreinte_script} 'wasm-unsafe-eval'; style-src ${empreinte_style};\
 font-src data:; img-src ${images};${du_site} connect-src 'none'; base-uri 'none'; form-action 'none'")

string(REPLACE "@ALERTE@" "${alerte}" page "${page}")
string(REPLACE "@EXPLICATIONS@" "${explications}" page "${page}")
string(REPLACE "@POLITIQUE@" "${politique}" page "${page}")
string(REPLACE "@INSTALLATION@" "${installation}" page "${page}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@ICONE@" "${icone}" page "${page}")
string(REPLACE "@WASM@" "${wasm}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
file(WRITE "${SORTIE}" "${page}")
