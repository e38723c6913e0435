# The layer check of includes. A set of files may include, of the layers in src/, only its
# own layer, the layers it declares and the texts table in resources/; every layer it declares
# must be included somewhere. An include is followed as the compiler follows it: quotes or
# angle brackets, "./" and "../" resolved against the including file's folder, then against
# each include folder.
#
# Included by tolvar.cmake for the configure step; also a script of its own, so that a test
# can run it over a small tree:
#   cmake -DTOLVAR_ROOT=<tree> -DLABEL=<name> -DFILES=<a,b> [-DOWN=<layer>]
#         [-DDEPENDS=<layer,layer>] [-DINCLUDE_DIRS=<dir,dir>] -P include_check.cmake
# Lists are separated by commas there; relative paths are taken against TOLVAR_ROOT.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# The layers: the folders of src/ but resources/, which every layer may include.
function(tolvar_layers out)
  file(GLOB entries RELATIVE ${TOLVAR_ROOT}/src ${TOLVAR_ROOT}/src/*)
  set(layers)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${TOLVAR_ROOT}/src/${entry} AND NOT entry STREQUAL "resources")
      list(APPEND layers ${entry})
    endif()
  endforeach()
  set(${out} ${layers} PARENT_SCOPE)
endfunction()

# The layer of src/ that the include `spelling` (with its quotes or brackets) of `file`
# reaches, or "" for anything outside the layers.
function(tolvar_include_layer file spelling include_dirs layers out)
  string(SUBSTRING "${spelling}" 0 1 delimiter)
  string(LENGTH "${spelling}" length)
  math(EXPR length "${length} - 2")
  string(SUBSTRING "${spelling}" 1 ${length} path)
  set(candidates)
  if(delimiter STREQUAL "\"")
    get_filename_component(folder ${file} DIRECTORY)
    list(APPEND candidates ${folder}/${path})
  endif()
  foreach(dir IN LISTS include_dirs)
    list(APPEND candidates ${dir}/${path})
  endforeach()
  # What no folder holds is judged by where the first place it is looked for would be.
  set(reached)
  foreach(candidate IN LISTS candidates)
    cmake_path(NORMAL_PATH candidate)
    if(NOT reached)
      set(reached ${candidate})
    endif()
    if(EXISTS ${candidate})
      set(reached ${candidate})
      break()
    endif()
  endforeach()
  set(layer "")
  cmake_path(IS_PREFIX TOLVAR_ROOT "${reached}" NORMALIZE under_root)
  if(under_root)
    file(RELATIVE_PATH relative ${TOLVAR_ROOT} ${reached})
    if(relative MATCHES "^src/([^/]+)/" AND CMAKE_MATCH_1 IN_LIST layers)
      set(layer ${CMAKE_MATCH_1})
    endif()
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# Stops with a message naming `label` when `files` include a layer that is neither `own` nor
# among `declared`, or when a layer among `declared` is included by none of them.
function(tolvar_check_includes label files own declared include_dirs)
  tolvar_layers(layers)
  set(include_regex "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]*\"|<[^>]*>)")
  set(used)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "${include_regex}")
    foreach(include IN LISTS includes)
      string(REGEX MATCH "${include_regex}" include "${include}")
      tolvar_include_layer(${file} "${CMAKE_MATCH_1}" "${include_dirs}" "${layers}" layer)
      if(NOT layer OR layer STREQUAL own)
        continue()
      endif()
      if(NOT layer IN_LIST declared)
        message(FATAL_ERROR "${file}: ${include} reaches src/${layer}/, but ${label} "
                            "does not declare tolvar_${layer} among its dependencies")
      endif()
      list(APPEND used ${layer})
    endforeach()
  endforeach()
  foreach(layer IN LISTS declared)
    if(NOT layer IN_LIST used)
      message(FATAL_ERROR "${label} declares tolvar_${layer}, but none of its files "
                          "includes anything of src/${layer}/")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  foreach(name FILES DEPENDS INCLUDE_DIRS)
    string(REPLACE "," ";" ${name} "${${name}}")
    set(absolute)
    foreach(entry IN LISTS ${name})
      if(NOT name STREQUAL "DEPENDS" AND NOT IS_ABSOLUTE ${entry})
        set(entry ${TOLVAR_ROOT}/${entry})
      endif()
      list(APPEND absolute ${entry})
    endforeach()
    set(${name} ${absolute})
  endforeach()
  if(NOT DEFINED INCLUDE_DIRS OR INCLUDE_DIRS STREQUAL "")
    set(INCLUDE_DIRS ${TOLVAR_ROOT}/src)
  endif()
  tolvar_check_includes("${LABEL}" "${FILES}" "${OWN}" "${DEPENDS}" "${INCLUDE_DIRS}")
endif()
