; The Windows installer of Ortavi: a per-user installation, no administrator rights asked.
;
; The program writes users.dat, settings.ini and ortavi.ini beside itself, so its folder must be
; the user's to write: %LOCALAPPDATA%\Programs\Ortavi. The uninstaller removes what the installer
; put there and the start counter, and keeps the user's profiles and settings.
;
; makensis -DSTAGE=<program folder> -DFILES=<files.nsh> -DOUTFILE=<installer.exe> ortavi.nsi
; files.nsh (made by tools/windows.sh from the program folder) defines the macros
; InstallFiles and UninstallFiles.

; A 64-bit installer for a 64-bit program; it also runs where no 32-bit layer is installed.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ortavi"

Name "Ortavi"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Ortavi"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Ortavi 6.04"

VIProductVersion "6.4.0.231"
VIAddVersionKey /LANG=1049 "ProductName" "Ortavi"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка Ortavi"
VIAddVersionKey /LANG=1049 "FileVersion" "6.04 (Build 231)"
VIAddVersionKey /LANG=1049 "ProductVersion" "6.04"
VIAddVersionKey /LANG=1049 "CompanyName" "The Ortavi developers"
VIAddVersionKey /LANG=1049 "LegalCopyright" "The Ortavi developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Ortavi.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\ReadMe.Txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "Ortavi"
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The shortcut starts the program in its folder: it opens names.dat and help.chm by bare name.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Ortavi.lnk" "$INSTDIR\Ortavi.exe" "" "$INSTDIR\Ortavi.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ortavi"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "6.04"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Ortavi developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Ortavi.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  !insertmacro UninstallFiles
  ; Written by the program itself: the start counter and a profile rewrite left half-done.
  Delete "$INSTDIR\ortavi.ini"
  Delete "$INSTDIR\tmp.dat"
  Delete "$INSTDIR\Uninstall.exe"
  Delete "$SMPROGRAMS\Ortavi.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Stays while users.dat or settings.ini are in it.
  RMDir "$INSTDIR"
SectionEnd
