# The players' zip unpacked into a folder of its own, and the programs' run under Wine started
# on the programs from there (QM_PROGRAMS_FOLDER), through scripts/wine-run.
#   cmake -DZIP=<zip> -DOUT=<folder> -DTEST=<programs_windows_test.exe> -DWINE_RUN=<wine-run>
#         -DPROGRAMS=<program names> -P run_zip_programs.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${OUT}
                RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
    message(FATAL_ERROR "${ZIP} could not be unpacked: ${unpacked}")
endif()
foreach(program ${PROGRAMS})
    if(NOT EXISTS ${OUT}/${program}.exe)
        message(FATAL_ERROR "${ZIP} holds no ${program}.exe")
    endif()
endforeach()
set(ENV{QM_PROGRAMS_FOLDER} ${OUT})
execute_process(COMMAND ${WINE_RUN} ${TEST} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the zip's programs failed under Wine (${ran})")
endif()
