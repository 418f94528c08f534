# Shared settings of every target: warnings, sanitizers, the test helper.

set(CALC_WINDOWS ${WIN32})

# The window encoder, the settings generator and the encoder's own tests.
find_program(CALC_PYTHON python3 REQUIRED)

add_library(calc_options INTERFACE)
target_compile_options(calc_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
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

# calc_export_headers(TARGET PATH...)
# The seams are the include paths: a target sees the headers of its own
# folder and of the targets it links, nothing else. Each PATH (a folder or a
# header, from the top of the tree) is linked into an include root of the
# target's own, which goes to the target and to whoever links it; "#include
# "form_units/x.h"" then fails to compile wherever form_units is not linked.
# Tests and benchmarks see the whole tree.
function(calc_export_headers target)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  foreach(path IN LISTS ARGN)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${path})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# calc_add_test(NAME SOURCES src... LIBS lib... [LABELS l...])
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
