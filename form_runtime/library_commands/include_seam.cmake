# Run as a test: cmake -DFOLDER=<this folder> -P include_seam.cmake
# The library commands depend on nothing but the value heap and
# runtime_interface/, and on no library but the standard one: a source here
# that includes another project header, or a header named *.h in angle
# brackets (<windows.h>, <png.h>), fails with the file and the header.
file(GLOB sources ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(crossings "")
foreach(source IN LISTS sources)
  get_filename_component(name ${source} NAME)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<][^\">]*[\">]).*" "\\1" header "${line}")
    if(header MATCHES "^\"(form_runtime/library_commands/[^/]*|runtime_interface/[^/]*|form_runtime/value_heap\\.h)\"$")
    elseif(header MATCHES "^<[^.]*>$")
    else()
      list(APPEND crossings "${name} includes ${header}")
    endif()
  endforeach()
endforeach()
if(crossings)
  list(JOIN crossings "\n  " text)
  message(FATAL_ERROR "The library commands may include only their own headers, runtime_interface/, "
                      "form_runtime/value_heap.h and the standard library:\n  ${text}")
endif()
