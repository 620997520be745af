; The installer of the Windows version, for the current user alone and without
; administrator rights. scripts/windows-installer.sh runs makensis on it from
; inside the portable folder with these defines:
;   KV_IDENTITY   identity.nsh of the build (names, publisher, icon)
;   KV_PAYLOAD    the macros that install and remove the portable folder's files
;   KV_VERSION    the version players see, KV_VERSION4 the same in four numbers
;   KV_SIZE_KB    the size of the installed files
;   KV_OUTFILE    the installer to write
;   KV_COMPRESSOR (optional) NSIS's compressor, when not the smallest
; The player's files (Программа.ini, История.txt) live beside the game in its
; folder: an upgrade installs over them and the uninstaller leaves them there,
; with the folder, as it removes exactly the files it installed.
; The game runs on 64-bit Windows alone, and so does its installer.
Target amd64-unicode
!include "${KV_IDENTITY}"
!include "${KV_PAYLOAD}"
!include MUI2.nsh
!include LogicLib.nsh

!define KV_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvadrola"
!define KV_UNINSTALLER "uninstall.exe"
; One name in every language: the title the game's window carries.
!define KV_SHORTCUT "$SMPROGRAMS\${KV_NAME_RU}.lnk"

RequestExecutionLevel user
ManifestDPIAware true
; The smallest download; an installer that is only tried may be made quicker
; with another compressor.
!ifndef KV_COMPRESSOR
  !define KV_COMPRESSOR "/SOLID lzma"
!endif
SetCompressor ${KV_COMPRESSOR}
OutFile "${KV_OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kvadrola"
InstallDirRegKey HKCU "${KV_UNINSTALL_KEY}" "InstallLocation"
BrandingText " "

!define MUI_ICON "${KV_ICON}"
!define MUI_UNICON "${KV_ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kvadrola.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The pages speak the system's language; English where it is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

Name "$(KvName)"
LangString KvName ${LANG_ENGLISH} "${KV_NAME_EN}"
LangString KvName ${LANG_RUSSIAN} "${KV_NAME_RU}"
LangString KvVendor ${LANG_ENGLISH} "${KV_VENDOR_EN}"
LangString KvVendor ${LANG_RUSSIAN} "${KV_VENDOR_RU}"

!macro KV_VERSION_KEYS LANG NAME VENDOR DESCRIPTION
  VIAddVersionKey /LANG=${LANG} "ProductName" "${NAME}"
  VIAddVersionKey /LANG=${LANG} "CompanyName" "${VENDOR}"
  VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANG} "FileVersion" "${KV_VERSION}"
  VIAddVersionKey /LANG=${LANG} "ProductVersion" "${KV_VERSION}"
  VIAddVersionKey /LANG=${LANG} "LegalCopyright" "GPL-3.0-or-later"
!macroend
VIProductVersion "${KV_VERSION4}"
VIFileVersion "${KV_VERSION4}"
!insertmacro KV_VERSION_KEYS ${LANG_ENGLISH} "${KV_NAME_EN}" "${KV_VENDOR_EN}" "${KV_NAME_EN} setup"
!insertmacro KV_VERSION_KEYS ${LANG_RUSSIAN} "${KV_NAME_RU}" "${KV_VENDOR_RU}" "Установка игры «${KV_NAME_RU}»"

Section
  ; An installed version is removed first, wherever it lies, by its own
  ; uninstaller run in place: files the new version no longer has do not stay
  ; behind, and the player's files stay where they are.
  ReadRegStr $0 HKCU "${KV_UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\${KV_UNINSTALLER}"
    ExecWait '"$0\${KV_UNINSTALLER}" /S _?=$0'
  ${EndIf}

  !insertmacro KV_INSTALL_FILES
  WriteUninstaller "$INSTDIR\${KV_UNINSTALLER}"
  SetOutPath "$INSTDIR"
  CreateShortcut "${KV_SHORTCUT}" "$INSTDIR\kvadrola.exe" "" "$INSTDIR\kvadrola.exe" 0 SW_SHOWNORMAL "" \
    "${KV_SUMMARY_RU}"

  WriteRegStr HKCU "${KV_UNINSTALL_KEY}" "DisplayName" "$(KvName)"
  WriteRegStr HKCU "${KV_UNINSTALL_KEY}" "DisplayVersion" "${KV_VERSION}"
  WriteRegStr HKCU "${KV_UNINSTALL_KEY}" "Publisher" "$(KvVendor)"
  WriteRegStr HKCU "${KV_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kvadrola.exe,0"
  WriteRegStr HKCU "${KV_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${KV_UNINSTALL_KEY}" "URLInfoAbout" "${KV_HOMEPAGE}"
  WriteRegStr HKCU "${KV_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${KV_UNINSTALLER}"'
  WriteRegStr HKCU "${KV_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${KV_UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${KV_UNINSTALL_KEY}" "EstimatedSize" ${KV_SIZE_KB}
  WriteRegDWORD HKCU "${KV_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${KV_UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  !insertmacro KV_REMOVE_FILES
  Delete "$INSTDIR\${KV_UNINSTALLER}"
  ; Removed only when empty: the player's files keep it.
  RMDir "$INSTDIR"
  Delete "${KV_SHORTCUT}"
  DeleteRegKey HKCU "${KV_UNINSTALL_KEY}"
SectionEnd
