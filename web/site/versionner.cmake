cmake_minimum_required(VERSION 3.25)
# Writes the site's service worker beside its other files, with the list of them it keeps
# and its version: a hash of every other file of the site and of the worker's own
# source. Any change to what the site serves, and only such a change, brings a new
# worker, which fetches it all afresh. Called with -D SITE (the site's folder) and TRAVAILLEUR (the worker's source).
set(sortie service-worker.js)
file(GLOB_RECURSE fichiers RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM fichiers ${sortie})
list(SORT fichiers)
file(READ "${TRAVAILLEUR}" travailleur)
set(contenu "${travailleur}")
foreach(fichier IN LISTS fichiers)
  file(SHA256 "${SITE}/${fichier}" empreinte)
  string(APPEND contenu "\n${fichier} ${empreinte}")
endforeach()
string(SHA256 version "${contenu}")
string(SUBSTRING "${version}" 0 16 version)
string(REPLACE "@VERSION@" "${version}" travailleur "${travailleur}")
list(TRANSFORM fichiers PREPEND "'")
list(TRANSFORM fichiers APPEND "'")
list(JOIN fichiers ", " liste)
string(REPLACE "@FICHIERS@" "${liste}" travailleur "${travailleur}")
file(WRITE "${SITE}/${sortie}" "${travailleur}")
