# Writes OUTPUT: one {"folder", "hash"} row per folder beside this file. A hash covers the folder's sources and
# those of every other folder here that they include, but for driver/, which moves bytes and makes none.

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files RELATIVE "${CMAKE_CURRENT_LIST_DIR}" "${CMAKE_CURRENT_LIST_DIR}/*.h"
     "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
list(FILTER files INCLUDE REGEX "/")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  list(APPEND folders ${folder})
  file(SHA1 "${CMAKE_CURRENT_LIST_DIR}/${file}" hash)
  string(APPEND hashes_${folder} ${hash})
  file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/${file}" includes REGEX "^#include \"bake/[^/]+/")
  list(FILTER includes EXCLUDE REGEX "contact_sheet")  # sheets are no assets
  list(TRANSFORM includes REPLACE "^#include \"bake/([^/]+)/.*" "\\1")
  list(APPEND uses_${folder} ${includes})
endforeach()
list(REMOVE_DUPLICATES folders)

foreach(folder IN LISTS folders)
  set(pending ${folder})
  set(seen driver)
  set(hashes "")
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST seen)
      list(APPEND seen ${next})
      list(APPEND pending ${uses_${next}})
      string(APPEND hashes "${hashes_${next}}")
    endif()
  endwhile()
  string(SHA1 hash "${hashes}")
  string(APPEND rows "{\"${folder}\", \"${hash}\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "${rows}")
