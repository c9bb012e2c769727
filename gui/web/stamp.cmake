# cmake -DSITE=<folder> -DTEMPLATE=<sw.js> -P stamp.cmake
# Writes the service worker into the site with the list of every other file in it and a
# version named by their contents.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(contents "")
set(quoted "")
foreach(f ${files})
    file(SHA256 ${SITE}/${f} hash)
    string(APPEND contents "${f} ${hash}\n")
    list(APPEND quoted "'${f}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 OHMERLY_SITE_VERSION)
list(JOIN quoted ", " OHMERLY_SITE_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
