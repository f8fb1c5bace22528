# One case of the build's own layer check: configures a small project of interface
# libraries that uses the repository's cmake/layers.cmake and rules, with the link CASE
# adds, and compares the verdict and message of configuring with what the case expects.
#   cmake -DCASE=<case> -DROOT=<repository> -DWORK=<empty folder> -P layer_links_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/source/cmake)
file(COPY ${ROOT}/cmake/layers.txt DESTINATION ${WORK}/source/cmake)
file(WRITE ${WORK}/source/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Layers LANGUAGES NONE)
include(${ROOT}/cmake/layers.cmake)
qm_read_layer_rules(\${PROJECT_SOURCE_DIR})
cmake_language(DEFER CALL qm_check_layers)
add_subdirectory(platform)
add_subdirectory(ui)
add_subdirectory(tests/platform)
")
# The layers as the build links them, and a test of platform/ (an interface library stands
# in for its executable: the check reads links, not objects).
file(WRITE ${WORK}/source/platform/CMakeLists.txt "add_library(qm_platform INTERFACE)\n")
file(WRITE ${WORK}/source/ui/CMakeLists.txt
     "add_library(qm_ui INTERFACE)\ntarget_link_libraries(qm_ui INTERFACE qm_platform)\n")
file(WRITE ${WORK}/source/tests/platform/CMakeLists.txt
     "add_library(platform_test INTERFACE)\ntarget_link_libraries(platform_test INTERFACE qm_platform)\n")

set(expected "")
if(CASE STREQUAL "LinksDown")
elseif(CASE STREQUAL "LayerLinksUp")
    file(APPEND ${WORK}/source/platform/CMakeLists.txt
         "target_link_libraries(qm_platform INTERFACE qm_ui)\n")
    set(expected "qm_platform (platform) links qm_ui (ui), which platform may not include")
elseif(CASE STREQUAL "ProductLinksATestHelper")
    # A helper of the platform's tests, in a subfolder of them, linked by a layer's library.
    file(APPEND ${WORK}/source/tests/platform/CMakeLists.txt "add_subdirectory(seam)\n")
    file(WRITE ${WORK}/source/tests/platform/seam/CMakeLists.txt
         "add_library(qm_platform_test_seam INTERFACE)\n"
         "target_link_libraries(qm_platform_test_seam INTERFACE qm_platform)\n")
    file(APPEND ${WORK}/source/ui/CMakeLists.txt
         "target_link_libraries(qm_ui INTERFACE qm_platform_test_seam)\n")
    set(expected "qm_ui (ui) links qm_platform_test_seam, which only tests may link")
elseif(CASE STREQUAL "TestLinksATestHelper")
    file(APPEND ${WORK}/source/tests/platform/CMakeLists.txt "add_subdirectory(seam)\n"
         "target_link_libraries(platform_test INTERFACE qm_platform_test_seam)\n")
    file(WRITE ${WORK}/source/tests/platform/seam/CMakeLists.txt
         "add_library(qm_platform_test_seam INTERFACE)\n"
         "target_link_libraries(qm_platform_test_seam INTERFACE qm_platform)\n")
elseif(CASE STREQUAL "TestLinksAboveItsLayer")
    file(APPEND ${WORK}/source/tests/platform/CMakeLists.txt
         "target_link_libraries(platform_test INTERFACE qm_ui)\n")
    set(expected "platform_test (platform) links qm_ui (ui), which platform may not include")
else()
    message(FATAL_ERROR "no case ${CASE}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(expected STREQUAL "")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "configuring failed on links that point down")
    endif()
else()
    if(result EQUAL 0)
        message(FATAL_ERROR "configuring passed; expected: ${expected}")
    endif()
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "configuring failed without saying: ${expected}")
    endif()
endif()
