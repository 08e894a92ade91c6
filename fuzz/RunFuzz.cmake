# Run by ctest: fuzzes one target of the fuzz build for a bounded time, starting from its
# committed corpus (fuzz/corpus/NAME) and its dictionary (fuzz/TARGET.dict) when it has one.
#   -DFUZZ_SOURCE_DIR=… -DFUZZ_BINARY_DIR=… -DFUZZ_TARGET=… -DFUZZ_CORPUS=… -DFUZZ_SECONDS=…
#   -DFUZZ_MAX_LEN=…
set(dict_option)
if(EXISTS ${FUZZ_SOURCE_DIR}/${FUZZ_TARGET}.dict)
  set(dict_option -dict=${FUZZ_SOURCE_DIR}/${FUZZ_TARGET}.dict)
endif()

# New inputs go to a scratch folder, so the committed corpus only changes by hand.
set(work_corpus ${FUZZ_BINARY_DIR}/corpus-${FUZZ_CORPUS})
file(MAKE_DIRECTORY ${work_corpus})
execute_process(
  COMMAND ${FUZZ_BINARY_DIR}/${FUZZ_TARGET} -max_total_time=${FUZZ_SECONDS} -timeout=10
          -max_len=${FUZZ_MAX_LEN} ${dict_option} -print_final_stats=1
          ${work_corpus} ${FUZZ_SOURCE_DIR}/corpus/${FUZZ_CORPUS}
  WORKING_DIRECTORY ${FUZZ_BINARY_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZ_TARGET} failed under fuzzing (crash input in ${FUZZ_BINARY_DIR})")
endif()
