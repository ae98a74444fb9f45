# Lists the symbols that ARCHIVE leaves undefined and stops with an error when one of them is
# defined by a library in FORBIDDEN.
find_program(NM_TOOL NAMES nm REQUIRED)

execute_process(COMMAND ${NM_TOOL} --undefined-only --format=posix ${ARCHIVE}
    OUTPUT_VARIABLE undefined_output RESULT_VARIABLE nm_result ERROR_QUIET)
if(NOT nm_result EQUAL 0)
    message(FATAL_ERROR "nm could not read ${ARCHIVE}")
endif()
string(REGEX MATCHALL "(^|\n)[^ \n:]+ U" undefined_lines "${undefined_output}")
set(undefined_symbols "")
foreach(line ${undefined_lines})
    string(REGEX REPLACE "^\n?([^ ]+) U$" "\\1" symbol "${line}")
    list(APPEND undefined_symbols ${symbol})
endforeach()

foreach(library ${FORBIDDEN})
    execute_process(COMMAND ${NM_TOOL} --dynamic --defined-only --format=posix ${library}
        OUTPUT_VARIABLE defined_output ERROR_QUIET)
    set(defined_output "\n${defined_output}")
    foreach(symbol ${undefined_symbols})
        string(FIND "${defined_output}" "\n${symbol}@" at_versioned)
        string(FIND "${defined_output}" "\n${symbol} " at_plain)
        if(at_versioned GREATER -1 OR at_plain GREATER -1)
            message(FATAL_ERROR "${ARCHIVE} uses ${symbol} of ${library}")
        endif()
    endforeach()
endforeach()
