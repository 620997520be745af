# What the Windows build says of itself: the version resource and manifest
# compiled into kvadrola.exe, and the identity its installer is made with
# (scripts/windows-installer.sh), all from the project's version and names.
set(kv_windows_resources ${CMAKE_SOURCE_DIR}/resources/windows)
set(kv_generated ${CMAKE_BINARY_DIR}/windows)

set(KV_NAME_RU "Квадрола")
set(KV_NAME_EN "Kvadrola")
set(KV_SUMMARY_RU "игра на глазомер")
set(KV_SUMMARY_EN "a game that tests your eye")
set(KV_VENDOR_RU "${CPACK_PACKAGE_VENDOR}")
set(KV_VENDOR_EN "The Kvadrola team")
set(KV_HOMEPAGE "${CPACK_PACKAGE_HOMEPAGE_URL}")

# Windows versions have four numbers; the parts the project leaves out are 0.
set(kv_parts)
foreach(part IN ITEMS MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND kv_parts 0)
  else()
    list(APPEND kv_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN kv_parts , KV_VERSION_COMMAS)
list(JOIN kv_parts . KV_VERSION_DOTS)

set(KV_WINDOWS_RESOURCES ${kv_windows_resources})
set(KV_MANIFEST ${kv_generated}/kvadrola.manifest)
configure_file(${kv_windows_resources}/kvadrola.manifest.in ${KV_MANIFEST} @ONLY)
configure_file(${kv_windows_resources}/kvadrola.rc.in ${kv_generated}/kvadrola.rc @ONLY)
configure_file(${kv_windows_resources}/identity.nsh.in ${kv_generated}/identity.nsh @ONLY)
target_sources(kvadrola PRIVATE ${kv_generated}/kvadrola.rc)
set_source_files_properties(${kv_generated}/kvadrola.rc TARGET_DIRECTORY kvadrola PROPERTIES
                            OBJECT_DEPENDS "${KV_MANIFEST};${kv_windows_resources}/kvadrola.ico")
