# How the game is installed. By default into one portable folder: the
# executable with its README, icon and desktop entry beside it (on Windows with
# the DLLs it loads instead of icon and entry), where the game also keeps the
# player's files while the folder can be written. With KV_SYSTEM_INSTALL into
# the system's folders, as the Debian package lays it out: the executable in
# games/, the rest under share/; the player's files then go to the player's
# data folder. Either way the executable is stripped.
option(KV_SYSTEM_INSTALL "Install into the system's folders (games/, share/) rather than one portable folder" OFF)

include(GNUInstallDirs)
set(KV_ID io.github.kvadrola.Kvadrola)
set(kv_staged ${CMAKE_BINARY_DIR}/install)

# The README without the pictures it shows, which are not installed.
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
file(READ ${CMAKE_SOURCE_DIR}/README.md readme)
string(REGEX REPLACE "[^\n]*!\\[[^\n]*\n\n?" "" readme "${readme}")
string(REPLACE "| | |\n|---|---|\n" "" readme "${readme}")
file(WRITE ${kv_staged}/README.md "${readme}")

# A plain `cmake --install` strips as `--strip` would: the install steps of the
# executable below read this switch.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")

if(KV_SYSTEM_INSTALL)
  set(kv_bindir games)
  set(kv_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/kvadrola)
  install(TARGETS kvadrola RUNTIME DESTINATION ${kv_bindir})
  install(FILES ${kv_staged}/README.md DESTINATION ${kv_docdir})

  set(EXEC ${CMAKE_INSTALL_PREFIX}/${kv_bindir}/kvadrola)
  set(PATH_LINE "")
  set(ICON ${KV_ID})
  configure_file(${CMAKE_SOURCE_DIR}/resources/${KV_ID}.desktop.in ${kv_staged}/${KV_ID}.desktop @ONLY)
  install(FILES ${kv_staged}/${KV_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  configure_file(${CMAKE_SOURCE_DIR}/resources/${KV_ID}.metainfo.xml.in ${kv_staged}/${KV_ID}.metainfo.xml @ONLY)
  install(FILES ${kv_staged}/${KV_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

  set(icons ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
  foreach(side IN ITEMS 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/kvadrola-${side}.png DESTINATION ${icons}/${side}x${side}/apps
            RENAME ${KV_ID}.png)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/resources/kvadrola.svg DESTINATION ${icons}/scalable/apps RENAME ${KV_ID}.svg)

  # The manual pages (English, and Russian where man looks under a Russian
  # locale) and the changelog go compressed, as Debian keeps them.
  string(TIMESTAMP MAN_DATE "%Y-%m-%d")
  string(TIMESTAMP CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(${CMAKE_SOURCE_DIR}/resources/kvadrola.6 ${kv_staged}/kvadrola.6 @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/resources/kvadrola.ru.6 ${kv_staged}/kvadrola.ru.6 @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/resources/changelog.in ${kv_staged}/changelog @ONLY)
  set(kv_docs ${kv_staged}/kvadrola.6 ${kv_staged}/kvadrola.ru.6 ${kv_staged}/changelog)
  list(TRANSFORM kv_docs APPEND .gz OUTPUT_VARIABLE kv_compressed)
  find_program(GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${kv_compressed} COMMAND ${GZIP} -9nkf ${kv_docs} DEPENDS ${kv_docs})
  add_custom_target(kv_compressed_docs ALL DEPENDS ${kv_compressed})
  install(FILES ${kv_staged}/kvadrola.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${kv_staged}/kvadrola.ru.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6 RENAME kvadrola.6.gz)
  install(FILES ${kv_staged}/changelog.gz ${CMAKE_SOURCE_DIR}/resources/copyright DESTINATION ${kv_docdir})
elseif(WIN32)
  # Windows has no place for shared libraries: Qt's and the compiler's run-time
  # DLLs lie beside the executable, the platform and style plugins in the
  # subfolders of it where Qt looks for them.
  foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE found
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${found}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${dll}")
    endif()
    list(APPEND kv_runtime_dlls ${found})
  endforeach()
  install(TARGETS kvadrola RUNTIME DESTINATION .)
  install(FILES ${kv_staged}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${kv_runtime_dlls} $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui>
                $<TARGET_FILE:Qt6::Widgets> DESTINATION .)
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
  # Players need no symbols: the DLLs are stripped like the executable, which
  # halves the archive.
  install(CODE "set(kv_strip \"${CMAKE_STRIP}\")")
  install(CODE [[
    file(GLOB_RECURSE kv_dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
    execute_process(COMMAND ${kv_strip} ${kv_dlls} COMMAND_ERROR_IS_FATAL ANY)
  ]])
else()
  install(TARGETS kvadrola RUNTIME DESTINATION .)
  install(FILES ${kv_staged}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/resources/kvadrola.svg
          DESTINATION .)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/kvadrola-256.png DESTINATION . RENAME kvadrola.png)
  # The folder is known only once unpacked or installed: the entry starts the
  # executable that lies beside it (%k, the entry's own path).
  set(EXEC "sh -c \"exec \\\\\"\\\\\${0%%/*}/kvadrola\\\\\"\" %k")
  set(PATH_LINE "")
  set(ICON ${KV_ID})
  configure_file(${CMAKE_SOURCE_DIR}/resources/${KV_ID}.desktop.in ${kv_staged}/${KV_ID}.desktop @ONLY)
  install(FILES ${kv_staged}/${KV_ID}.desktop DESTINATION .)
endif()

# The portable folder as an archive (a zip on Windows), or the Debian package
# (cpack -G DEB in a build configured with KV_SYSTEM_INSTALL and
# CMAKE_INSTALL_PREFIX=/usr).
set(CPACK_PACKAGE_NAME kvadrola)
set(CPACK_PACKAGE_VENDOR "Команда «Квадрола»")
set(CPACK_PACKAGE_CONTACT "Команда «Квадрола» <team@kvadrola.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "eye test game: stop the red square at the blue frame")
set(CPACK_PACKAGE_HOMEPAGE_URL https://kvadrola.example)
set(CPACK_STRIP_FILES ON)
if(KV_SYSTEM_INSTALL)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Qt's own texts (context menus, standard buttons) in Russian come from Qt's catalogues.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
  # The summary above is the description's first line.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A blue square frame appears on a white field; memorise it and click the
field. The frame disappears and a red square, as wide as the field, shrinks
by two pixels a tick. Click again when both look equal: if the red square's
edge falls on the blue frame the game is won, otherwise the error in pixels
is shown. The game speaks Russian and English, following the system's
language or the player's choice, and is played with the mouse or the
keyboard.")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
elseif(WIN32)
  # The zip names its version, the folder in it does not: a newer version
  # unpacked over an older one lands in the same folder, beside the player's
  # files.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME Kvadrola)
  set(CPACK_ARCHIVE_FILE_NAME kvadrola-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
else()
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_FILE_NAME kvadrola-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
endif()
include(CPack)
