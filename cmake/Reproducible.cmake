# The builds that are released give the same bytes wherever the tree lies: the source and
# build directories are written as "." and "build" wherever a path would go into an object
# (file names of assertions and debug information, the working directory of a link-time
# optimised unit), and the debug information does not record the compiler's command line,
# which names the directory of the profile records. Later maps are tried first, so the
# build directory, which may lie inside the source tree, is mapped before the tree itself.
# The other builds keep their paths, for debuggers and editors to find the sources.
if(NOT CORVANE_PROFILE STREQUAL "OFF" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CORVANE_PREFIX_MAPS -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                          -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
  add_compile_options(${CORVANE_PREFIX_MAPS} -gno-record-gcc-switches)
  add_link_options(${CORVANE_PREFIX_MAPS} -gno-record-gcc-switches)
endif()
# A Windows program carries the time of its link in its header unless told otherwise.
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
