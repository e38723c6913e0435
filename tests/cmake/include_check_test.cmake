# Runs the include check over a small tree of layers, once for each case of the table: every
# spelling that reaches a layer the files do not declare must stop it, the legal ones must
# pass. Run as: cmake -DCHECK=<cmake/include_check.cmake> -DWORK=<scratch folder> -P <this>.

cmake_minimum_required(VERSION 3.25)

# Case: name | folder of the file | its line | declared layers (commas) | expected.
# The file stands in src/data/, declaring platform, or in tools/, beside the tree's src/.
set(cases
  "quoted layer path|src/data|#include \"report/report.h\"|platform|refused"
  "angle brackets|src/data|#include <report/report.h>|platform|refused"
  "parent folder|src/data|#include \"../report/report.h\"|platform|refused"
  "current then parent folder|src/data|#include \"./../report/report.h\"|platform|refused"
  "through its own folder|src/data|#include \"data/../report/report.h\"|platform|refused"
  "upward in brackets|src/data|#include <session/field_spec.h>|platform|refused"
  "blanks around the hash|src/data|  #  include   <report/report.h>|platform|refused"
  "no blank before the name|src/data|#include\"../session/field_spec.h\"|platform|refused"
  "a layer declared and not included|src/data|#include \"platform/codec.h\"|platform,report|refused"
  "tool, quoted layer path|tools|#include \"session/field_spec.h\"|platform|refused"
  "tool, parent folder into src|tools|#include \"../src/report/report.h\"|platform|refused"
  "tool, through the root folder|tools|#include <src/report/report.h>|platform|refused"
  "declared layer|src/data|#include \"platform/codec.h\"|platform|passes"
  "declared layer in brackets|src/data|#include <platform/codec.h>|platform|passes"
  "declared layer through the parent|src/data|#include \"../platform/codec.h\"|platform|passes"
  "own folder|src/data|#include \"record.h\"|platform|passes,platform/codec.h"
  "own layer through the parent|src/data|#include \"../data/record.h\"|platform|passes,platform/codec.h"
  "the texts table|src/data|#include \"resources/texts.h\"|platform|passes,platform/codec.h"
  "library headers|src/data|#include <nlohmann/json.hpp>|platform|passes,platform/codec.h"
  "commented out|src/data|// #include \"report/report.h\"|platform|passes,platform/codec.h"
  "tool, its own header|tools|#include \"tools/tool.h\"|platform|passes,platform/codec.h"
  "tool, declared layer|tools|#include <platform/codec.h>|platform|passes"
)

set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})
foreach(header src/platform/codec.h src/data/record.h src/report/report.h
               src/session/field_spec.h src/resources/texts.h tools/tool.h)
  file(WRITE ${tree}/${header} "#pragma once\n")
endforeach()

set(faults)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 folder)
  list(GET fields 2 line)
  list(GET fields 3 declared)
  list(GET fields 4 expected)
  # A case may need a second line that uses what it declares: a refused case always has it,
  # so that only its own line can be what is refused.
  string(REPLACE "," ";" expected "${expected}")
  list(POP_FRONT expected outcome)
  if(outcome STREQUAL "refused")
    list(APPEND expected platform/codec.h)
  endif()
  set(text "${line}\n")
  foreach(extra IN LISTS expected)
    string(APPEND text "#include \"${extra}\"\n")
  endforeach()
  set(file ${tree}/${folder}/case.cpp)
  file(WRITE ${file} "${text}")
  if(folder STREQUAL "tools")
    set(options -DINCLUDE_DIRS=${tree},${tree}/src)
  else()
    set(options -DOWN=data)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DTOLVAR_ROOT=${tree} -DLABEL=case -DFILES=${file}
            -DDEPENDS=${declared} ${options} -P ${CHECK}
    RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  file(REMOVE ${file})
  if(outcome STREQUAL "refused" AND result EQUAL 0)
    list(APPEND faults "${name}: '${line}' passed")
  elseif(outcome STREQUAL "refused" AND NOT error MATCHES "case")
    list(APPEND faults "${name}: refused without naming the file or target: ${error}")
  elseif(outcome STREQUAL "passes" AND NOT result EQUAL 0)
    list(APPEND faults "${name}: '${line}' refused: ${error}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "include check:\n  ${report}")
endif()
