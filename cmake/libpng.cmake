# calc_libpng: libpng with zlib for the tree being built. Natively Debian's
# libpng-dev; for Windows the static library that scripts/setup.sh cross-built
# into the build folder, with the mingw zlib.
add_library(calc_libpng INTERFACE)
if(CALC_WINDOWS)
  if(NOT CALC_LIBPNG_PREFIX)
    set(CALC_LIBPNG_PREFIX ${PROJECT_SOURCE_DIR}/build/deps/mingw)
  endif()
  if(NOT EXISTS ${CALC_LIBPNG_PREFIX}/lib/libpng16.a)
    message(FATAL_ERROR "No cross-built libpng at ${CALC_LIBPNG_PREFIX}: run scripts/setup.sh")
  endif()
  target_include_directories(calc_libpng INTERFACE ${CALC_LIBPNG_PREFIX}/include)
  target_link_libraries(calc_libpng INTERFACE ${CALC_LIBPNG_PREFIX}/lib/libpng16.a z)
else()
  find_package(PNG REQUIRED)
  target_link_libraries(calc_libpng INTERFACE PNG::PNG)
endif()
