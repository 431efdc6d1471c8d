; The installer of Lexon Client for Windows: a per-user install, with no
; administrator rights, into %LOCALAPPDATA%\Programs\Lexon, a Start-menu entry and an
; uninstaller that leaves the user's settings (%APPDATA%\Lexon) where they are.
; makensis -DVERSION=<version> -DSTAGE=<folder to install> -DOUTFILE=<setup.exe>
Unicode true
; Debian's makensis makes a 32-bit installer by default.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

Name "Lexon Client"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Lexon"
InstallDirRegKey HKCU "Software\Lexon" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexon"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Lexon Client"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Lexon Client.lnk" "$INSTDIR\lexon.exe"
    WriteRegStr HKCU "Software\Lexon" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Lexon Client"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Lexon Client developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lexon.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer laid goes; a folder chosen for the install may hold more.
Section "Uninstall"
    ; dict: links go to this copy only while it is the one registered for them.
    ReadRegStr $0 HKCU "Software\Classes\dict\shell\open\command" ""
    StrCmp $0 '"$INSTDIR\lexon.exe" "%1"' 0 +2
        DeleteRegKey HKCU "Software\Classes\dict"
    Delete "$SMPROGRAMS\Lexon Client.lnk"
    Delete "$INSTDIR\lexon.exe"
    Delete "$INSTDIR\Qt6Core.dll"
    Delete "$INSTDIR\Qt6Gui.dll"
    Delete "$INSTDIR\Qt6Widgets.dll"
    Delete "$INSTDIR\Qt6Network.dll"
    Delete "$INSTDIR\libstdc++-6.dll"
    Delete "$INSTDIR\libgcc_s_seh-1.dll"
    Delete "$INSTDIR\libwinpthread-1.dll"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\defaults"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Lexon"
SectionEnd
