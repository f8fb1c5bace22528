# The Windows programs' compiled resources: icon 128, the string table, the version block and
# the manifest, compiled by the resource compiler (windres) from a script that a host tool
# writes from the edition's own resource data (res/rc_tools).

enable_language(RC)

# One manifest for both programs, with the project's version.
set(QM_WINDOWS_MANIFEST ${PROJECT_BINARY_DIR}/generated/windows/quellmark.manifest)
configure_file(${PROJECT_SOURCE_DIR}/res/windows/quellmark.manifest.in ${QM_WINDOWS_MANIFEST}
               @ONLY)

# qm_windows_resources(<target> <edition>)
# Compiles the resources of <edition> ("op", "eaw") into the program <target>. Call it where
# the target is declared: the script is made in that folder, as one of the target's sources.
function(qm_windows_resources target edition)
    string(TOUPPER ${edition} upper)
    set(writer ${QM_HOST_TOOLS}/res/make_rc)
    if(NOT EXISTS ${writer})
        message(FATAL_ERROR "no host resource script writer at ${writer}: set QM_HOST_TOOLS "
                            "to a host build that built make_rc")
    endif()
    set(icon ${QM_${upper}_ICON_DIR}/quellmark-${edition}.ico)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
    add_custom_command(
        OUTPUT ${script}
        COMMAND ${writer} ${edition} ${icon} ${QM_WINDOWS_MANIFEST} ${script}
        DEPENDS ${writer} ${icon} ${QM_WINDOWS_MANIFEST}
        COMMENT "Writing the resource script of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${script})
    add_dependencies(${target} qm_${edition}_icon_files)
endfunction()
