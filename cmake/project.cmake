# Shared settings of every target: warnings, sanitizers, the test helper.

set(CALC_WINDOWS ${WIN32})

add_library(calc_options INTERFACE)
target_compile_options(calc_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_include_directories(calc_options INTERFACE ${PROJECT_SOURCE_DIR})
if(CALC_WINDOWS)
  # Unicode window and control APIs throughout; texts are converted from GBK explicitly.
  target_compile_definitions(calc_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()
if(CALC_SANITIZE)
  target_compile_options(calc_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(calc_options INTERFACE -fsanitize=address,undefined)
endif()
if(CALC_FUZZ)
  target_compile_options(calc_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_link_options(calc_options INTERFACE -fsanitize=address,undefined)
endif()

# doctest: the host header natively; for the cross build a copy inside the
# build folder, so no host include folder reaches the Windows compiler.
find_path(CALC_DOCTEST_DIR doctest/doctest.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
if(CALC_WINDOWS)
  file(COPY ${CALC_DOCTEST_DIR}/doctest/doctest.h DESTINATION ${PROJECT_BINARY_DIR}/doctest/doctest)
  set(CALC_DOCTEST_INCLUDE ${PROJECT_BINARY_DIR}/doctest)
else()
  set(CALC_DOCTEST_INCLUDE ${CALC_DOCTEST_DIR})
endif()

# calc_add_test(NAME SOURCES src... LIBS lib... [WINE_ONLY] [LABELS l...])
# One doctest executable, registered with CTest. Cross-built tests run under
# Wine (the toolchain's emulator) and need the prefix fixture.
function(calc_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE calc_options calc_doctest_main ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  if(CALC_WINDOWS)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/libpng.cmake)
