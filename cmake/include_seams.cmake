# Run as a test: cmake -DTOP=<source tree> -P include_seams.cmake
#
# The include roots of each target (calc_export_headers) keep a folder from
# the headers of the folders it does not link; this check holds what they
# cannot: which files may include the system's Win32 headers and libpng, the
# portable runtime kept apart from its own win32/ corner, and no include by a
# relative path. One row a folder (its own files, not its subfolders):
#
#   folder : project headers it may include : system headers ending in .h it may include
#
# A Win32 header is allowed only in a folder's *_win32 files. Angle-bracket
# headers without ".h" (the C++ library) are allowed everywhere.
set(win32 "(windows|windowsx|shellapi)\\.h")
set(seams
  "runtime_interface : runtime_interface/[^/]+ : "
  "calculator : (calculator|runtime_interface)/[^/]+|window/main_window_form\\.h : "
  "window : window/[^/]+ : "
  "form_runtime/library_commands : (form_runtime/library_commands|runtime_interface)/[^/]+|form_runtime/value_heap\\.h : "
  "form_runtime : (form_runtime|form_runtime/library_commands|runtime_interface)/[^/]+ : "
  "form_runtime/win32 : (form_runtime|form_runtime/library_commands|form_runtime/win32|runtime_interface)/[^/]+ : ${win32}"
  "form_units : (form_units|form_runtime|form_runtime/library_commands|form_runtime/win32|runtime_interface)/[^/]+ : ${win32}|png\\.h"
)

set(crossings "")
foreach(row IN LISTS seams)
  string(REGEX MATCH "^([^ ]+) : ([^ ]+) : ([^ ]*)$" matched "${row}")
  if(NOT matched)
    message(FATAL_ERROR "A row of the seams table does not parse: ${row}")
  endif()
  set(folder ${CMAKE_MATCH_1})
  set(project ${CMAKE_MATCH_2})
  set(system ${CMAKE_MATCH_3})
  file(GLOB sources ${TOP}/${folder}/*.h ${TOP}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH name ${TOP} ${source})
    set(win32_file FALSE)
    if(name MATCHES "_win32\\.(h|cpp)$")
      set(win32_file TRUE)
    endif()
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<][^\">]*[\">]).*" "\\1" header "${line}")
      set(allowed FALSE)
      if(header MATCHES "^\"(${project})\"$")
        set(allowed TRUE)
        # The portable runtime and the units' portable halves never reach
        # the Win32 corner.
        if(header MATCHES "^\"form_runtime/win32/" AND NOT folder STREQUAL "form_runtime/win32" AND NOT win32_file)
          set(allowed FALSE)
        endif()
      elseif(header MATCHES "^<[^.]+>$")
        set(allowed TRUE)
      elseif(system AND header MATCHES "^<(${system})>$")
        set(allowed TRUE)
        if(header MATCHES "^<(${win32})>$" AND NOT win32_file)
          set(allowed FALSE)
        endif()
      endif()
      if(NOT allowed)
        list(APPEND crossings "${name} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(crossings)
  list(JOIN crossings "\n  " text)
  message(FATAL_ERROR "Includes across a seam (each folder's row in cmake/include_seams.cmake says what it may "
                      "include):\n  ${text}")
endif()
