; The Windows installer: the program under Program Files, a Start menu
; shortcut, an uninstaller and the entry in the list of installed apps.
; Built by packaging/windows/make-packages.sh, which defines VERSION,
; PROGRAM (the program to install), NOTICES (the licence notices of the
; libraries linked into it), ICON, OUTFILE, TEXTS (the installer's own
; messages in every language, written by installer_texts.py), and SIGN (a
; command that signs the file it is given in place) when the installer and
; its uninstaller are to be signed.
; Over an earlier install it takes the same folder, runs the earlier
; uninstaller first and leaves one entry with its own version. It replaces
; no program that is running, and installs no version older than the one
; installed unless the user insists (/ALLOWDOWNGRADE when silent). A silent
; run that stops changes nothing and ends with a non-zero exit code: 2 for a
; running program, 3 for a refused downgrade, 4 for a failed earlier
; uninstaller.
Unicode true
; A 64-bit program gets a 64-bit installer: Program Files and the registry
; are then the 64-bit ones, without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!define PRODUCT "Velmora Units Converter"
!define PUBLISHER "Velmora"
!define EXE "velmora-units-converter.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\VelmoraUnitsConverter"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; The folder the user chose last time, as recorded in the uninstall entry.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!ifdef SIGN
    ; The signature covers the whole file, so it is added last.
    !finalize '${SIGN} "%1"'
    !uninstfinalize '${SIGN} "%1"'
!endif

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The finish page offers no start of the program: the installer runs with
; administrator rights, which a program it started would inherit.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowInstalledVersion
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The pages in the user's display language wherever NSIS has it: each of
; the program's languages, English first as the one for all others.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Arabic"
!insertmacro MUI_LANGUAGE "Catalan"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Danish"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Greek"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Finnish"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Hebrew"
!insertmacro MUI_LANGUAGE "Hungarian"
!insertmacro MUI_LANGUAGE "Indonesian"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "Korean"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Portuguese"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Slovenian"
!insertmacro MUI_LANGUAGE "Swedish"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "TradChinese"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright 2026 Velmora Units Converter team"

; The install found in the uninstall entry, if any.
Var InstalledVersion
Var InstalledDir
; The folder whose running program stops the install.
Var RunningFolder

; The messages name the variables above, so they come after them.
!include "${TEXTS}"

; Stops unless the program in FOLDER can be replaced: a running program's
; file cannot be opened for writing. The user may close it and retry; a
; silent run ends with exit code 2.
!macro EnsureNotRunning FOLDER
    !define ENSURE_ID ${__LINE__}
    retry_${ENSURE_ID}:
    ${If} ${FileExists} "${FOLDER}\${EXE}"
        ClearErrors
        FileOpen $0 "${FOLDER}\${EXE}" a
        ${If} ${Errors}
            StrCpy $RunningFolder "${FOLDER}"
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" \
                /SD IDCANCEL IDRETRY retry_${ENSURE_ID}
            SetErrorLevel 2
            Quit
        ${EndIf}
        FileClose $0
    ${EndIf}
    !undef ENSURE_ID
!macroend

Function .onInit
    SetShellVarContext all
    ReadRegStr $InstalledVersion HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ReadRegStr $InstalledDir HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $InstalledVersion == ""
        Return
    ${EndIf}
    ${VersionCompare} "$InstalledVersion" "${VERSION}" $0
    ${If} $0 == 1
        ${GetParameters} $1
        ClearErrors
        ${GetOptions} "$1" "/ALLOWDOWNGRADE" $2
        ${If} ${Errors}
            MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(ReplaceNewer)" \
                /SD IDNO IDYES downgrade
            SetErrorLevel 3
            Quit
            downgrade:
        ${EndIf}
    ${EndIf}
FunctionEnd

Function ShowInstalledVersion
    ${If} $InstalledVersion != ""
        SendMessage $mui.DirectoryPage.Text ${WM_SETTEXT} 0 "STR:$(VersionInstalled)"
    ${EndIf}
FunctionEnd

Section
    SetShellVarContext all
    ; Nothing changes until both the folder installed in and the one chosen
    ; hold no running program.
    ${If} $InstalledDir != ""
        !insertmacro EnsureNotRunning "$InstalledDir"
    ${EndIf}
    !insertmacro EnsureNotRunning "$INSTDIR"
    ; The earlier version's own uninstaller knows which files it installed:
    ; run in place (_?=), it removes them, its shortcut and its entry, and
    ; what this version no longer ships goes with them.
    ${If} $InstalledDir != ""
    ${AndIf} ${FileExists} "$InstalledDir\uninstall.exe"
        ExecWait '"$InstalledDir\uninstall.exe" /S _?=$InstalledDir' $0
        ${If} $0 != 0
            MessageBox MB_OK|MB_ICONSTOP "$(RemovalFailed)" /SD IDOK
            SetErrorLevel 4
            Quit
        ${EndIf}
        Delete "$InstalledDir\uninstall.exe"
        RMDir "$InstalledDir"
    ${EndIf}
    SetOutPath "$INSTDIR"
    File "/oname=${EXE}" "${PROGRAM}"
    File "${NOTICES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Function un.onInit
    !insertmacro EnsureNotRunning "$INSTDIR"
FunctionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\${EXE}"
    Delete "$INSTDIR\ThirdPartyNotices.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
