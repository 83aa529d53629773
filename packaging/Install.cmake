# Installing the game: `cmake --install build` lays it out as Debian keeps its games, under any prefix
# (/usr/local by default): the programs in games/, what the game reads in a data folder share/games/zorbatik
# laid out as the build folder is, the browser's module in lib/games/zorbatik, the manual pages in section 6,
# the guide, the changelog and the licence among the documentation, and the desktop's menu entry, icons and
# software centre's description in their usual places. `cpack -G DEB` in the build folder makes the Debian
# package of the same files under /usr.

include(GNUInstallDirs)

# Each folder relative to the prefix; another layout (bin/ for the programs, say) is one setting away.
set(ZORBATIK_INSTALL_GAMESDIR games CACHE STRING "Where the programs are installed")
set(ZORBATIK_INSTALL_GAMESDATADIR ${CMAKE_INSTALL_DATADIR}/games CACHE STRING
    "Where the game's data folder zorbatik is installed")
set(ZORBATIK_INSTALL_GAMESLIBDIR ${CMAKE_INSTALL_LIBDIR}/games CACHE STRING
    "Where the game's folder of modules zorbatik is installed")
set(ZORBATIK_DATA_INSTALL_DIR ${ZORBATIK_INSTALL_GAMESDATADIR}/zorbatik)
set(ZORBATIK_MODULES_INSTALL_DIR ${ZORBATIK_INSTALL_GAMESLIBDIR}/zorbatik)
# Debian's policy: manual pages and the changelog compressed with gzip at its best, without a name or a time
# in the file, so that two builds of the same text give the same package.
find_program(ZORBATIK_GZIP gzip)

install(TARGETS zorbatik-script RUNTIME DESTINATION ${ZORBATIK_INSTALL_GAMESDIR})

# The changelog (Debian's format: the package is its own upstream) and the manual pages, compressed in the
# build folder.
set(ZORBATIK_COMPRESSED)
set(ZORBATIK_TEXTS changelog zorbatik-script.6)
if(ZORBATIK_UI)
  list(APPEND ZORBATIK_TEXTS zorbatik.6)
endif()
foreach(source IN LISTS ZORBATIK_TEXTS)
  set(compressed ${CMAKE_BINARY_DIR}/packaging/${source}.gz)
  if(ZORBATIK_GZIP)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
      COMMAND ${ZORBATIK_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/${source} > ${compressed}
      DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source}
      COMMENT "Compressing ${source}")
  else()
    # Without gzip the texts are installed as they are; man and the documentation read those too.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${source} ${CMAKE_BINARY_DIR}/packaging/${source} COPYONLY)
    set(compressed ${CMAKE_BINARY_DIR}/packaging/${source})
  endif()
  list(APPEND ZORBATIK_COMPRESSED ${compressed})
  if(source STREQUAL "changelog")
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  else()
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  endif()
endforeach()
add_custom_target(packaging_texts ALL DEPENDS ${ZORBATIK_COMPRESSED})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(ZORBATIK_UI)
  # The game looks for its data folder and its module folder from its own place first, so that a game
  # installed under another prefix than the one it was built for still finds them, then where it was meant
  # to be installed. (The window layer's tests read the same definitions.)
  set(ZORBATIK_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${ZORBATIK_DATA_INSTALL_DIR})
  set(ZORBATIK_MODULES_DIR ${CMAKE_INSTALL_PREFIX}/${ZORBATIK_MODULES_INSTALL_DIR})
  set(ZORBATIK_PROGRAMS_DIR ${CMAKE_INSTALL_PREFIX}/${ZORBATIK_INSTALL_GAMESDIR})
  file(RELATIVE_PATH ZORBATIK_DATA_FROM_PROGRAM ${ZORBATIK_PROGRAMS_DIR} ${ZORBATIK_DATA_DIR})
  file(RELATIVE_PATH ZORBATIK_MODULES_FROM_PROGRAM ${ZORBATIK_PROGRAMS_DIR} ${ZORBATIK_MODULES_DIR})
  target_compile_definitions(zorbatik_ui PUBLIC
    ZORBATIK_DATA_DIR="${ZORBATIK_DATA_DIR}"
    ZORBATIK_DATA_FROM_PROGRAM="${ZORBATIK_DATA_FROM_PROGRAM}"
    ZORBATIK_MODULES_DIR="${ZORBATIK_MODULES_DIR}"
    ZORBATIK_MODULES_FROM_PROGRAM="${ZORBATIK_MODULES_FROM_PROGRAM}")

  install(TARGETS zorbatik RUNTIME DESTINATION ${ZORBATIK_INSTALL_GAMESDIR})
  if(TARGET zorbatik_browser)
    # A module that the game loads is no executable of its own.
    install(TARGETS zorbatik_browser LIBRARY DESTINATION ${ZORBATIK_MODULES_INSTALL_DIR}
            PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()

  # What the game reads, as the picture script and the build left it beside the program.
  install(DIRECTORY ${CMAKE_BINARY_DIR}/Pictures DESTINATION ${ZORBATIK_DATA_INSTALL_DIR})
  # Each picture with its twin of twice the size, for screens of high pixel density.
  install(DIRECTORY ${CMAKE_BINARY_DIR}/pictures DESTINATION ${ZORBATIK_DATA_INSTALL_DIR})
  install(FILES "${CMAKE_BINARY_DIR}/my!.jpg" "${CMAKE_BINARY_DIR}/my!@2x.jpg" ${CMAKE_BINARY_DIR}/readme.txt
          DESTINATION ${ZORBATIK_DATA_INSTALL_DIR})
  install(FILES ${CMAKE_BINARY_DIR}/readme.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # The software centre's screenshots, drawn by the window layer at build time.
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/screenshots ${CMAKE_BINARY_DIR}/tools/screenshots)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/screenshots DESTINATION ${ZORBATIK_DATA_INSTALL_DIR})

  # The desktop's menu entry starts the game where it was installed: /usr/games is not on every PATH (root's
  # has none). The entry is written at install time, when the prefix is known, the package's /usr included.
  install(CODE "
    set(ZORBATIK_GAME \"\${CMAKE_INSTALL_PREFIX}/${ZORBATIK_INSTALL_GAMESDIR}/zorbatik\")
    set(entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/zorbatik.desktop\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${entry}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/zorbatik.desktop.in\" \"\$ENV{DESTDIR}\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")")
  # The icon in the usual sizes (drawn with the pictures) and at any size, and the software centre's
  # description.
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/com.example.zorbatik.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/zorbatik.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# The Debian package. Its dependencies are the libraries of the programs as dpkg-shlibdeps finds them (libqt6gui6
# among them holds the JPEG and GIF readers of the pictures and the X11 platform), with the fonts, the desktop's
# opener of the guide and Qt's Russian translations; what only the browser's module needs (Qt WebEngine) is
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
# The install rules see the package's own prefix, /usr, and write into the package's folder through DESTDIR:
# the menu entry names the program by the place it has once the package is installed.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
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
