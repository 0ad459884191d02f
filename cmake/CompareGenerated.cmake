# Fails when a committed generated file differs from what its generator prints now.
# cmake -DGENERATOR=program -DFORMAT=argument -DCOMMITTED=file -P CompareGenerated.cmake
execute_process(COMMAND ${GENERATOR} ${FORMAT} OUTPUT_VARIABLE generated RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ${FORMAT} failed (${status})")
endif()
file(READ ${COMMITTED} committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "${COMMITTED} is not what the keyword tables give now; make it again:\n"
                      "  ${GENERATOR} ${FORMAT} > ${COMMITTED}")
endif()
