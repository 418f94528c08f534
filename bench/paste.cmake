# The long-paste benchmark under Wine (bench/paste.sh runs it): the program's
# diagonal box against the start-up benchmark's bare edit box.
add_executable(paste_bench paste_bench.cpp)
target_link_libraries(paste_bench PRIVATE calculator_window)
target_compile_definitions(paste_bench PRIVATE TAVELIN_PROGRAM="$<TARGET_FILE:tavelin>"
                           BARE_WINDOW_PROGRAM="$<TARGET_FILE:startup_bare_window_libraries>")
add_dependencies(paste_bench tavelin startup_bare_window_libraries)
