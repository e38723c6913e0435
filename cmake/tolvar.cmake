# Build helpers: every src/ folder is one library, every tests/ folder one test executable.
# Sources are globbed so that adding a file never means editing the build.

function(tolvar_apply_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TOLVAR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TOLVAR_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Links `target` to each of `deps`; a name that is no target is a mistake in the build, not an
# optional extra, so it stops the configure.
function(tolvar_link target scope)
  foreach(dep IN LISTS ARGN)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${target}: unknown dependency '${dep}'")
    endif()
    target_link_libraries(${target} ${scope} ${dep})
  endforeach()
endfunction()

# The window-free layers must build without Qt: any Qt include in their files stops the
# configure (re-run whenever a file is added, as the globs are CONFIGURE_DEPENDS).
function(tolvar_refuse_qt folder)
  file(GLOB files CONFIGURE_DEPENDS ${TOLVAR_ROOT}/src/${folder}/*.cpp ${TOLVAR_ROOT}/src/${folder}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    if(qt_includes)
      message(FATAL_ERROR "${file}: src/${folder}/ is plain C++, but it includes Qt: ${qt_includes}")
    endif()
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/include_check.cmake)

# The tolvar_ libraries among `deps` that are layers of src/.
function(tolvar_declared_layers deps out)
  tolvar_layers(layers)
  set(declared)
  foreach(dep IN LISTS deps)
    if(dep MATCHES "^tolvar_(.+)$" AND CMAKE_MATCH_1 IN_LIST layers)
      list(APPEND declared ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${declared} PARENT_SCOPE)
endfunction()

# A library names exactly the layers it includes, or the configure stops (include_check.cmake).
function(tolvar_check_layers folder deps)
  tolvar_declared_layers("${deps}" declared)
  file(GLOB files CONFIGURE_DEPENDS ${TOLVAR_ROOT}/src/${folder}/*.cpp ${TOLVAR_ROOT}/src/${folder}/*.h)
  tolvar_check_includes(tolvar_${folder} "${files}" ${folder} "${declared}" ${TOLVAR_ROOT}/src)
endfunction()

# The same for the targets of one folder outside src/ (the programs in tools/): each names
# the layers its files include among the libraries it links, and every file of the folder
# belongs to one of them. `include_dirs` are the folders its includes are looked up in.
function(tolvar_check_folder_targets folder include_dirs)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(covered)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(links ${target} LINK_LIBRARIES)
    set(target_files)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
      list(APPEND target_files ${source})
    endforeach()
    list(APPEND covered ${target_files})
    tolvar_declared_layers("${links}" declared)
    tolvar_check_includes(${target} "${target_files}" "" "${declared}" "${include_dirs}")
  endforeach()
  foreach(file IN LISTS files)
    if(NOT file IN_LIST covered)
      message(FATAL_ERROR "${file}: no target names it among its sources, so nothing checks its includes")
    endif()
  endforeach()
endfunction()

# tolvar_library(<folder> [QT] [DEPENDS libs...]): target tolvar_<folder> from src/<folder>/*.cpp.
# Without QT the folder may include no Qt header; the tolvar_ libraries among `libs` are the
# layers it includes.
function(tolvar_library folder)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${TOLVAR_ROOT}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/shell/main\\.cpp$")
  set(target tolvar_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${TOLVAR_ROOT}/src)
  tolvar_link(${target} PUBLIC ${ARG_DEPENDS})
  tolvar_check_layers(${folder} "${ARG_DEPENDS}")
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC OFF)
  else()
    tolvar_refuse_qt(${folder})
  endif()
  tolvar_apply_options(${target})
endfunction()

# tolvar_test(<folder> [QT] [DEPENDS libs...]): executable tolvar_<folder>_tests from
# tests/<folder>/*.cpp, linked to tolvar_<folder> and `libs`. Qt folders share a main that
# creates the QApplication, and run offscreen.
function(tolvar_test folder)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${TOLVAR_ROOT}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tolvar_${folder}_tests)
  if(ARG_QT)
    list(APPEND sources ${TOLVAR_ROOT}/tests/common/qt_main.cpp)
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${TOLVAR_ROOT}/tests)
  tolvar_link(${target} PRIVATE tolvar_${folder} ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    TOLVAR_FIXTURES="${TOLVAR_ROOT}/tests/fixtures"
    TOLVAR_SOURCES="${TOLVAR_ROOT}/src"
    TOLVAR_TEMPLATES="${TOLVAR_ROOT}/templates"
    TOLVAR_EXAMPLES="${TOLVAR_ROOT}/examples")
  if(ARG_QT)
    target_link_libraries(${target} PRIVATE Qt6::Test)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()
  tolvar_apply_options(${target})
  add_test(NAME ${folder} COMMAND ${target} --gtest_brief=1)
  # A test that waits in a modal loop fails instead of holding up the whole run.
  set_tests_properties(${folder} PROPERTIES TIMEOUT 300)
  if(ARG_QT)
    set_tests_properties(${folder} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
