# The evaluation program ships with the main program: building the main program builds it, and
# an install puts it beside the program in bin/, where the dialog looks for it.
# Run as: cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -DGENERATOR=<generator>
#         -DMAKE_PROGRAM=<build tool> -P <this>.

cmake_minimum_required(VERSION 3.25)

# What the main program's target runs: the Ninja build tool lists every command behind it.
if(GENERATOR STREQUAL "Ninja")
  execute_process(COMMAND ${MAKE_PROGRAM} -C ${BUILD} -t commands tolvarine
                  OUTPUT_VARIABLE commands RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "The commands of the target tolvarine cannot be listed")
  endif()
  if(NOT commands MATCHES "-o KVJnl( |\n|$)")
    message(FATAL_ERROR "Building the target tolvarine does not build KVJnl")
  endif()
endif()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(program tolvarine KVJnl)
  if(NOT EXISTS ${PREFIX}/bin/${program} OR IS_DIRECTORY ${PREFIX}/bin/${program})
    message(FATAL_ERROR "The install has no bin/${program}")
  endif()
  execute_process(COMMAND test -x ${PREFIX}/bin/${program} RESULT_VARIABLE notExecutable)
  if(notExecutable)
    message(FATAL_ERROR "bin/${program} of the install is not executable")
  endif()
endforeach()
# An operating journal to try the evaluation on comes with the examples.
if(NOT EXISTS ${PREFIX}/share/tolvar4/examples/Betriebsjournal.csv)
  message(FATAL_ERROR "The install has no example journal")
endif()
file(REMOVE_RECURSE ${PREFIX})
