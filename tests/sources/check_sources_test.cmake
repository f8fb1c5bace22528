# One case of the source check's test: lays out a small tree in WORK with the repository's
# layer rules and format, changes it as CASE says, runs scripts/check-sources over it and
# compares its verdict and message with what the case expects.
#   cmake -DCASE=<case> -DROOT=<repository> -DWORK=<empty folder> -P check_sources_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/cmake)
file(COPY ${ROOT}/cmake/layers.txt DESTINATION ${WORK}/cmake)
file(COPY ${ROOT}/.clang-format DESTINATION ${WORK})

# A clean tree: a platform header and its source, a ui header on it, a view source using Qt,
# the program's start using the view, and a ui test using a helper of tests/support.
file(WRITE ${WORK}/platform/count.h "#pragma once\n\nint Count();\n")
file(WRITE ${WORK}/platform/count.cpp
     "#include \"platform/count.h\"\n\nint Count() {\n    return 1;\n}\n")
file(WRITE ${WORK}/ui/twice.h
     "#pragma once\n\n#include \"platform/count.h\"\n\ninline int Twice() {\n    return 2 * Count();\n}\n")
file(WRITE ${WORK}/view/window.cpp "#include \"ui/twice.h\"\n\n#include <QWidget>\n")
file(WRITE ${WORK}/app/program_main.cpp "#include \"view/window.h\"\n")
file(WRITE ${WORK}/tests/support/temp.h "#pragma once\n")
file(WRITE ${WORK}/tests/ui/twice_test.cpp
     "#include \"tests/support/temp.h\"\n#include \"ui/twice.h\"\n")

# Each case: the files it writes, with what it writes there (qm_writes), and the message
# expected (none: the check passes).
set(writes "")
function(qm_writes file content)
    list(APPEND writes ${file})
    set(writes ${writes} PARENT_SCOPE)
    set("content_${file}" "${content}" PARENT_SCOPE)
endfunction()
set(expected "")
if(CASE STREQUAL "Clean")
elseif(CASE STREQUAL "UpwardInclude")
    qm_writes(platform/count.cpp "#include \"platform/count.h\"\n#include \"ui/twice.h\"\n")
    set(expected "platform/count.cpp:2: includes \"ui/twice.h\", up the layer table")
elseif(CASE STREQUAL "Misformatted")
    qm_writes(ui/twice.h "#pragma once\n\ninline int Twice() { return  2; }\n")
    set(expected "ui/twice.h: not as clang-format formats it")
elseif(CASE STREQUAL "TestHelperInProduct")
    qm_writes(ui/twice.h "#pragma once\n\n#include \"tests/support/temp.h\"\n")
    set(expected "ui/twice.h:3: includes the test helper \"tests/support/temp.h\" from product code")
elseif(CASE STREQUAL "ViewOutsideMain")
    qm_writes(app/settings_app.cpp "#include \"view/window.h\"\n")
    set(expected "app/settings_app.cpp:1: includes \"view/window.h\", up the layer table")
elseif(CASE STREQUAL "QtOutsideView")
    qm_writes(ui/twice.h "#pragma once\n\n#include <QString>\n")
    set(expected "ui/twice.h:3: includes <QString>: ui may not use Qt")
elseif(CASE STREQUAL "UnknownFolder")
    qm_writes(scratch/make.cpp "int main() {}\n")
    set(expected "scratch/make.cpp: its folder has no line in cmake/layers.txt")
elseif(CASE STREQUAL "HeadersIncludeEachOther")
    qm_writes(ui/twice.h "#pragma once\n\n#include \"platform/count.h\"\n#include \"ui/half.h\"\n")
    qm_writes(ui/half.h "#pragma once\n\n#include \"ui/twice.h\"\n")
    set(expected
        "a circle of includes: ui/twice.h includes \"ui/half.h\", ui/half.h includes \"ui/twice.h\"")
elseif(CASE STREQUAL "CircleThroughSources")
    # Three units around a circle, two of its steps from a source to another unit's header:
    # a header and its source are one unit.
    qm_writes(platform/count.cpp "#include \"platform/count.h\"\n#include \"platform/tally.h\"\n")
    qm_writes(platform/tally.h "#pragma once\n")
    qm_writes(platform/tally.cpp "#include \"platform/tally.h\"\n\n#include \"platform/sum.h\"\n")
    qm_writes(platform/sum.h "#pragma once\n\n#include \"platform/count.h\"\n")
    set(expected "a circle of includes: platform/count.cpp includes \"platform/tally.h\", "
                 "platform/tally.cpp includes \"platform/sum.h\", "
                 "platform/sum.h includes \"platform/count.h\"")
    string(JOIN "" expected ${expected})
elseif(CASE STREQUAL "CircleInTests")
    # Test files beside each other, by their bare names.
    qm_writes(tests/ui/steps.h "#pragma once\n\n#include \"walk.h\"\n")
    qm_writes(tests/ui/walk.cpp "#include \"steps.h\"\n")
    qm_writes(tests/ui/walk.h "#pragma once\n")
    set(expected
        "a circle of includes: tests/ui/steps.h includes \"walk.h\", tests/ui/walk.cpp includes \"steps.h\"")
elseif(CASE STREQUAL "SameNameInAnotherFolder")
    # ui/count uses ui/twice, which uses platform/count: two units of one name, and no
    # circle.
    qm_writes(ui/count.cpp "#include \"ui/twice.h\"\n")
    qm_writes(ui/count.h "#pragma once\n")
elseif(CASE STREQUAL "SubfolderOfALayer")
    # A layer's subfolders are the layer: a header there is named by its path from the root,
    # and a test in a subfolder of the layer's tests follows the layer's line and names a
    # file beside it by its bare name.
    qm_writes(platform/files/stamp.h "#pragma once\n")
    qm_writes(platform/files/stamp.cpp "#include \"platform/files/stamp.h\"\n")
    qm_writes(ui/twice.h
              "#pragma once\n\n#include \"platform/count.h\"\n#include \"platform/files/stamp.h\"\n")
    qm_writes(tests/platform/files/child.h "#pragma once\n")
    qm_writes(tests/platform/files/stamp_test.cpp
              "#include \"child.h\"\n\n#include \"platform/files/stamp.h\"\n#include \"tests/support/temp.h\"\n")
elseif(CASE STREQUAL "UpwardIncludeFromASubfolder")
    qm_writes(platform/files/stamp.cpp "#include \"ui/twice.h\"\n")
    set(expected "platform/files/stamp.cpp:1: includes \"ui/twice.h\", up the layer table")
else()
    message(FATAL_ERROR "no case ${CASE}")
endif()
foreach(file IN LISTS writes)
    file(WRITE ${WORK}/${file} "${content_${file}}")
endforeach()

execute_process(COMMAND bash ${ROOT}/scripts/check-sources ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(expected STREQUAL "")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the check failed on a clean tree")
    endif()
else()
    if(result EQUAL 0)
        message(FATAL_ERROR "the check passed; expected: ${expected}")
    endif()
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the check failed without saying: ${expected}")
    endif()
endif()
