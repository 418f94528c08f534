# The start-up benchmark of the built program under Wine (bench/startup.sh
# runs it): start-up beside a bare window, size, peak working set, keystroke
# latency.
add_executable(startup_bare_window WIN32 startup_bare_window.cpp)
target_link_libraries(startup_bare_window PRIVATE calc_options)
target_link_options(startup_bare_window PRIVATE -municode)

add_executable(startup_bench startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE calculator_window psapi)
add_dependencies(startup_bench startup_bare_window)

# The program's target is made elsewhere in the tree: once it is all read,
# write down where the two programs lie for startup.sh.
function(calc_startup_bench_programs)
  if(TARGET tavelin)
    add_dependencies(startup_bench tavelin)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/bench/startup_programs.txt
         CONTENT "$<TARGET_FILE:tavelin>\n$<TARGET_FILE:startup_bare_window>\n")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL calc_startup_bench_programs)
