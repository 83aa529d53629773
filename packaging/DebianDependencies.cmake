# Read by cpack for each kind of package it makes. For the Debian package it declares the dependencies:
# the libraries the programs need, as dpkg-shlibdeps finds them, and the fonts, the desktop's opener and Qt's
# Russian translations are required; the libraries that only the browser's module needs (Qt WebEngine) are
# recommended, since the game runs without them and says the browser is unavailable. (cpack's own
# dpkg-shlibdeps run would read the module too and make the web engine a requirement.)

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
# cpack reads this file with no policies of the project set.
cmake_policy(VERSION 3.22)

find_program(ZORBATIK_SHLIBDEPS dpkg-shlibdeps)

# The packages that the given binaries' libraries come from, as "name (>= version), ...".
function(zorbatik_library_packages result)
  set(${result} "" PARENT_SCOPE)
  set(binaries)
  foreach(binary IN LISTS ARGN)
    if(EXISTS "${binary}")
      list(APPEND binaries "${binary}")
    endif()
  endforeach()
  if(NOT binaries OR NOT ZORBATIK_SHLIBDEPS)
    return()
  endif()
  # dpkg-shlibdeps wants a Debian source folder around it; an empty control file is enough.
  file(WRITE "${CPACK_ZORBATIK_WORK_DIR}/debian/control" "")
  execute_process(COMMAND ${ZORBATIK_SHLIBDEPS} -O ${binaries}
    WORKING_DIRECTORY "${CPACK_ZORBATIK_WORK_DIR}"
    OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed on ${binaries}:\n${errors}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
  string(STRIP "${found}" found)
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# The package names of a list of dependencies.
function(zorbatik_package_names result dependencies)
  string(REPLACE ", " ";" entries "${dependencies}")
  set(names)
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^[^ (|]+" name "${entry}")
    list(APPEND names "${name}")
  endforeach()
  set(${result} "${names}" PARENT_SCOPE)
endfunction()

if(NOT ZORBATIK_SHLIBDEPS)
  message(WARNING "dpkg-shlibdeps is missing: the package declares only ${CPACK_ZORBATIK_DEPENDS}")
endif()

zorbatik_library_packages(programs ${CPACK_ZORBATIK_PROGRAMS})
if(programs)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${programs}, ${CPACK_ZORBATIK_DEPENDS}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_ZORBATIK_DEPENDS}")
endif()

# What the module needs beyond what the programs already require.
zorbatik_library_packages(module ${CPACK_ZORBATIK_MODULE})
zorbatik_package_names(required "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
string(REPLACE ", " ";" module "${module}")
set(recommended)
foreach(entry IN LISTS module)
  zorbatik_package_names(name "${entry}")
  if(NOT name IN_LIST required)
    list(APPEND recommended "${entry}")
  endif()
endforeach()
list(JOIN recommended ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
