# The manual pages zorerc(1), zorer(1), cvpack(1) and cvls(1), made at build time from each tool's
# own --help and sections of the documentation (packaging/make_manpage.py), and installed
# into share/man/man1. The two runtimes share one usage text, which zorerc prints.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(CORVANE_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(CORVANE_MAN_TOOL ${PROJECT_SOURCE_DIR}/packaging/make_manpage.py)
set(CORVANE_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)

# corvane_manpage(NAME TOOL SUMMARY [ARGS...]): the page NAME.1 from `TOOL --help`, with
# the further arguments of make_manpage.py, remade when the tool or a document changes.
function(corvane_manpage name tool summary)
  set(page ${CORVANE_MAN_DIR}/${name}.1)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CORVANE_MAN_DIR}
    COMMAND Python3::Interpreter ${CORVANE_MAN_TOOL} --name ${name} --summary ${summary}
            --changelog ${CORVANE_CHANGELOG} ${ARGN} -o ${page} -- $<TARGET_FILE:${tool}> --help
    DEPENDS ${tool} ${CORVANE_MAN_TOOL} ${CORVANE_CHANGELOG} ${PROJECT_SOURCE_DIR}/docs/linux.md
            ${PROJECT_SOURCE_DIR}/docs/console-runtime.md ${PROJECT_SOURCE_DIR}/docs/packaging.md
            ${PROJECT_SOURCE_DIR}/docs/editors.md
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY CORVANE_MAN_PAGES ${page})
endfunction()

corvane_manpage(zorerc zorerc "run Corvane programs in the console"
                --section "EXIT STATUS=docs/console-runtime.md#Exit status and diagnostics"
                --see-also "cvpack(1), zorer(1)")
corvane_manpage(zorer zorerc "run Corvane programs on the Linux desktop" --rename zorerc=zorer
                --section "RUNNING AND PACKING=docs/linux.md#Running, packing and shipping programs"
                --see-also "cvpack(1), zorerc(1)")
corvane_manpage(cvpack cvpack "pack, run, check and extract Corvane scripts"
                --section "EXIT STATUS=docs/packaging.md#Exit statuses"
                --see-also "zorerc(1), zorer(1), cvls(1)")
corvane_manpage(cvls cvls "the language server of Corvane scripts, for editors"
                --section "NEOVIM=docs/editors.md#Neovim"
                --section "HELIX=docs/editors.md#Helix"
                --see-also "cvpack(1)")

get_property(pages GLOBAL PROPERTY CORVANE_MAN_PAGES)
add_custom_target(manpages ALL DEPENDS ${pages})
install(FILES ${pages} DESTINATION share/man/man1)
