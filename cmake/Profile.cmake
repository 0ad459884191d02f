# Profile-guided optimisation of the GCC builds. A GENERATE build records where a run spends
# its time; a USE build reads those records and arranges the hot paths of the interpreter for
# them. The records are named after each object's path inside its build directory, so a USE
# build finds the records of a GENERATE build in another directory with the same layout.
set(CORVANE_PROFILE "OFF" CACHE STRING "Profile-guided optimisation: OFF, GENERATE or USE")
set_property(CACHE CORVANE_PROFILE PROPERTY STRINGS OFF GENERATE USE)
set(CORVANE_PROFILE_DIR "${CMAKE_BINARY_DIR}/profile" CACHE PATH
    "Directory of the records that a GENERATE build writes and a USE build reads")

if(CORVANE_PROFILE STREQUAL "GENERATE")
  add_compile_options(-fprofile-generate=${CORVANE_PROFILE_DIR} -fprofile-update=single
                      -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  add_link_options(-fprofile-generate=${CORVANE_PROFILE_DIR})
elseif(CORVANE_PROFILE STREQUAL "USE")
  # Code the training did not run keeps its ordinary optimisation; an object whose source
  # changed since the training is built without the records instead of failing.
  add_compile_options(-fprofile-use=${CORVANE_PROFILE_DIR} -fprofile-partial-training
                      -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                      -Wno-missing-profile -Wno-coverage-mismatch)
elseif(NOT CORVANE_PROFILE STREQUAL "OFF")
  message(FATAL_ERROR "CORVANE_PROFILE must be OFF, GENERATE or USE, not ${CORVANE_PROFILE}")
endif()
# The records name each function's file as the compiler was given it: both builds give the
# compiler names relative to the build directory (cmake/relative-paths), so that they
# agree on them, also for the headers that each build reaches through its own include
# roots, and a build in another folder reads the records as well.
if(NOT CORVANE_PROFILE STREQUAL "OFF")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/relative-paths
      ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
endif()
