# Installing the game: `cmake --install build` puts the programs in bin/, what the game reads in a data folder
# laid out as the build folder is (share/zorbatik), the guide also among the documentation, the browser's module
# in lib/zorbatik, and the desktop's menu entry, icons and software centre's description in their usual places.
# `cpack -G DEB` in the build folder makes the Debian package of the same files.

include(GNUInstallDirs)

set(ZORBATIK_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/zorbatik)
set(ZORBATIK_MODULES_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/zorbatik)

install(TARGETS zorbatik-script RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(ZORBATIK_UI)
  # The game looks for its data folder and its module folder from its own place first, so that a game
  # installed under another prefix than the one it was built for still finds them, then where it was meant
  # to be installed. (The window layer's tests read the same definitions.)
  set(ZORBATIK_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/zorbatik)
  set(ZORBATIK_MODULES_DIR ${CMAKE_INSTALL_FULL_LIBDIR}/zorbatik)
  file(RELATIVE_PATH ZORBATIK_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${ZORBATIK_DATA_DIR})
  file(RELATIVE_PATH ZORBATIK_MODULES_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${ZORBATIK_MODULES_DIR})
  target_compile_definitions(zorbatik_ui PUBLIC
    ZORBATIK_DATA_DIR="${ZORBATIK_DATA_DIR}"
    ZORBATIK_DATA_FROM_PROGRAM="${ZORBATIK_DATA_FROM_PROGRAM}"
    ZORBATIK_MODULES_DIR="${ZORBATIK_MODULES_DIR}"
    ZORBATIK_MODULES_FROM_PROGRAM="${ZORBATIK_MODULES_FROM_PROGRAM}")

  install(TARGETS zorbatik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(TARGET zorbatik_browser)
    install(TARGETS zorbatik_browser LIBRARY DESTINATION ${ZORBATIK_MODULES_INSTALL_DIR})
  endif()

  # What the game reads, as the picture script and the build left it beside the program.
  install(DIRECTORY ${CMAKE_BINARY_DIR}/Pictures DESTINATION ${ZORBATIK_DATA_INSTALL_DIR})
  # Each picture with its twin of twice the size, for screens of high pixel density.
  install(DIRECTORY ${CMAKE_BINARY_DIR}/pictures DESTINATION ${ZORBATIK_DATA_INSTALL_DIR})
  install(FILES "${CMAKE_BINARY_DIR}/my!.jpg" "${CMAKE_BINARY_DIR}/my!@2x.jpg" ${CMAKE_BINARY_DIR}/readme.txt
          DESTINATION ${ZORBATIK_DATA_INSTALL_DIR})
  install(FILES ${CMAKE_BINARY_DIR}/readme.txt ${PROJECT_SOURCE_DIR}/packaging/copyright
          DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # The desktop's menu entry, its icon in the usual sizes (drawn with the pictures) and at any size, and the
  # software centre's description.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zorbatik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/com.example.zorbatik.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zorbatik.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# The Debian package. Its dependencies are the libraries of the programs as dpkg-shlibdeps finds them, with
# the fonts and the desktop's opener of the guide; what only the browser's module needs (Qt WebEngine) is
# recommended, since the game runs without it (packaging/DebianDependencies.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorbatik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zorbatik developers")
set(CPACK_PACKAGE_CONTACT "The Zorbatik developers <developers@zorbatik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "life and career simulation game with a Russian interface")
# The long description in lines of the width Debian's tools show.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Зорбатик v2.0 is a single-player life and career simulation. A young computer"
  "enthusiast starts with 500$, buys computer parts, installs programs, learns,"
  "takes jobs, goes online, writes and sells programs, founds companies and rises"
  "through ten levels to the victory he chose. The interface is in Russian."
  ""
  "The package also has zorbatik-script, which plays the game from scripts"
  "without windows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zorbatik.example/")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/DebianDependencies.cmake)
set(CPACK_ZORBATIK_PROGRAMS ${CMAKE_BINARY_DIR}/zorbatik ${CMAKE_BINARY_DIR}/zorbatik-script)
set(CPACK_ZORBATIK_MODULE ${CMAKE_BINARY_DIR}/libzorbatik_browser.so)
set(CPACK_ZORBATIK_DEPENDS "fonts-dejavu-core, xdg-utils, qt6-translations-l10n")
set(CPACK_ZORBATIK_WORK_DIR ${CMAKE_BINARY_DIR}/shlibdeps)
include(CPack)
