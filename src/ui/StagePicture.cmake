# Copies a picture made by the art script next to the resource list; while the script has not made it,
# an empty stand-in keeps the resource compiler happy and the program shows nothing in its place.
get_filename_component(target_dir "${TARGET}" DIRECTORY)
file(MAKE_DIRECTORY "${target_dir}")
if(EXISTS "${SOURCE}")
  file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
elseif(NOT EXISTS "${TARGET}")
  file(WRITE "${TARGET}" "")
else()
  file(SIZE "${TARGET}" staged_size)
  if(NOT staged_size EQUAL 0)
    file(WRITE "${TARGET}" "")
  endif()
endif()
