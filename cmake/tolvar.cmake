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

# tolvar_library(<folder> [QT] [DEPENDS libs...]): target tolvar_<folder> from src/<folder>/*.cpp.
# Without QT the folder may include no Qt header.
function(tolvar_library folder)
  cmake_parse_arguments(ARG "QT" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${TOLVAR_ROOT}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/shell/main\\.cpp$")
  set(target tolvar_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${TOLVAR_ROOT}/src)
  tolvar_link(${target} PUBLIC ${ARG_DEPENDS})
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
