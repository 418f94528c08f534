# The start-up benchmark of the built program under Wine (bench/startup.sh
# runs it): start-up beside a bare window, size, peak working set, keystroke
# latency.
add_executable(startup_bare_window WIN32 startup_bare_window.cpp)
target_link_libraries(startup_bare_window PRIVATE calc_options)
target_link_options(startup_bare_window PRIVATE -municode)
add_executable(startup_bare_window_libraries WIN32 startup_bare_window.cpp)
target_compile_definitions(startup_bare_window_libraries PRIVATE BARE_WINDOW_WITH_PROGRAM_LIBRARIES)
target_link_libraries(startup_bare_window_libraries PRIVATE calc_options shell32 advapi32 gdi32)
target_link_options(startup_bare_window_libraries PRIVATE -municode)
add_executable(startup_bare_window_units WIN32 startup_bare_window.cpp startup_unit_windows.cpp)
target_compile_definitions(startup_bare_window_units PRIVATE BARE_WINDOW_WITH_UNIT_WINDOWS)
target_link_libraries(startup_bare_window_units PRIVATE calc_options)
target_link_options(startup_bare_window_units PRIVATE -municode)

add_executable(startup_bench startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE calculator_window psapi)
add_dependencies(startup_bench startup_bare_window startup_bare_window_libraries startup_bare_window_units)

# The program's target is made elsewhere in the tree: once it is all read,
# write down where the programs lie for startup.sh.
function(calc_startup_bench_programs)
  if(TARGET tavelin)
    add_dependencies(startup_bench tavelin)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/bench/startup_programs.txt
         CONTENT "$<TARGET_FILE:tavelin>\n$<TARGET_FILE:startup_bare_window>\n$<TARGET_FILE:startup_bare_window_libraries>\n$<TARGET_FILE:startup_bare_window_units>\n")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL calc_startup_bench_programs)
