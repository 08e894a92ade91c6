# Run by ctest: builds the fuzz targets with clang in a build of their own, then fuzzes the
# RTF reader for a bounded time, starting from the committed corpus.
#   -DFUZZ_SOURCE_DIR=… -DFUZZ_BINARY_DIR=… -DCLANGXX=… -DFUZZ_SECONDS=…
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${FUZZ_SOURCE_DIR} -B ${FUZZ_BINARY_DIR} -G Ninja
          -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${FUZZ_BINARY_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the fuzz targets failed")
endif()

# New inputs go to a scratch folder, so the committed corpus only changes by hand.
set(work_corpus ${FUZZ_BINARY_DIR}/corpus-rtf)
file(MAKE_DIRECTORY ${work_corpus})
execute_process(
  COMMAND ${FUZZ_BINARY_DIR}/rtf_reader_fuzz -max_total_time=${FUZZ_SECONDS} -timeout=10
          -max_len=16384 -dict=${FUZZ_SOURCE_DIR}/rtf.dict -print_final_stats=1
          ${work_corpus} ${FUZZ_SOURCE_DIR}/corpus
  WORKING_DIRECTORY ${FUZZ_BINARY_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the RTF reader failed under fuzzing (crash input in ${FUZZ_BINARY_DIR})")
endif()
