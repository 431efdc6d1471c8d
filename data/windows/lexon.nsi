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

; The installer speaks the user's language, offered first in a list; the uninstaller
; speaks the one chosen at the install.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "Software\Lexon"
!define MUI_LANGDLL_REGISTRY_VALUENAME "InstallerLanguage"

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString LINKS_SECTION ${LANG_ENGLISH} "Open dict: links with Lexon"
LangString LINKS_SECTION ${LANG_GERMAN} "dict:-Links mit Lexon öffnen"
LangString LINKS_SECTION ${LANG_FRENCH} "Ouvrir les liens dict: avec Lexon"
LangString LINKS_SECTION ${LANG_SPANISH} "Abrir los enlaces dict: con Lexon"
; The list of sections is narrow; the description beside it shows the whole text.
LangString LINKS_DESCRIPTION ${LANG_ENGLISH} "Open dict: links with Lexon (lexon.exe --register)"
LangString LINKS_DESCRIPTION ${LANG_GERMAN} "dict:-Links mit Lexon öffnen (lexon.exe --register)"
LangString LINKS_DESCRIPTION ${LANG_FRENCH} "Ouvrir les liens dict: avec Lexon (lexon.exe --register)"
LangString LINKS_DESCRIPTION ${LANG_SPANISH} "Abrir los enlaces dict: con Lexon (lexon.exe --register)"

Function .onInit
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Lexon Client" SecProgram
    SectionIn RO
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

; Ticked unless the user unticks it; the program writes the registration itself.
Section "$(LINKS_SECTION)" SecLinks
    ExecWait '"$INSTDIR\lexon.exe" --register'
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecLinks} $(LINKS_DESCRIPTION)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Only what the installer laid goes; a folder chosen for the install may hold more.
Section "Uninstall"
    ; dict: links go to this copy only while it is the one registered for them.
    ReadRegStr $0 HKCU "Software\Classes\dict\shell\open\command" ""
    StrCmp $0 '"$INSTDIR\lexon.exe" "%1"' 0 +2
        ExecWait '"$INSTDIR\lexon.exe" --unregister'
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
