; The Windows installer of Tarnwick (makensis; scripts/package.sh passes VERSION, STAGE and OUTFILE).
; It installs for the current user without elevation, into the user's local programs folder; run
; elevated (and without /CurrentUser) it installs for all users under Program Files. /S is silent.
; The optional association writes the same keys as the program's own "Associate replay files with
; Tarnwick" command, and the uninstaller removes it only while it still points at this install.
; 64-bit like the program: a 64-bit Windows runs it without the 32-bit subsystem.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware false

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include StrFunc.nsh
${UnStrStr}

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick"
!define CLASSES "Software\Classes"

Name "Tarnwick ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarnwick"
BrandingText "Tarnwick ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Tarnwick"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Tarnwick ${VERSION} setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 The Tarnwick developers. MIT License."
VIAddVersionKey /LANG=1033 "CompanyName" "The Tarnwick developers"

Var AllUsers

!define MUI_ICON "${STAGE}\tarnwick.ico"
!define MUI_UNICON "${STAGE}\tarnwick.ico"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarnwick.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; What stays is each user's own: removing it would cost other users of the machine their settings.
!define MUI_FINISHPAGE_TITLE "Tarnwick has been removed"
!define MUI_FINISHPAGE_TEXT "Tarnwick has been removed from your computer.$\r$\n$\r$\nLeft in place, for each user who ran it: the settings in the registry (HKEY_CURRENT_USER\Software\Tarnwick) and the replay library's cache (%LOCALAPPDATA%\Tarnwick). Delete them by hand if you do not want them.$\r$\n$\r$\nClick Finish to close this wizard."
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
  StrCpy $AllUsers 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CurrentUser" $1
  ${If} ${Errors}
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 == "Admin"
      StrCpy $AllUsers 1
      ; A folder chosen with /D stays. (Compared while $LOCALAPPDATA is still the user's.)
      ${If} $INSTDIR == "$LOCALAPPDATA\Programs\Tarnwick"
        StrCpy $INSTDIR "$PROGRAMFILES64\Tarnwick"
      ${EndIf}
      SetShellVarContext all
      SetRegView 64
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Tarnwick" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${STAGE}\tarnwick.exe"
  File "${STAGE}\tarnwick.dat"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Tarnwick.lnk" "$INSTDIR\tarnwick.exe"

  ; The entry in Apps & features, for this user or for all.
  ${If} $AllUsers == 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tarnwick"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Tarnwick developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnwick.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${Else}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tarnwick"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tarnwick developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnwick.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  ${If} $AllUsers == 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
  ${Else}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $1
  ${EndIf}
SectionEnd

; The program's own association keys, under the current user's classes, with what ".rec" was before
; remembered in the class (the program gives it back when the association is switched off).
Section "Open .rec replays with Tarnwick" SecAssociate
  ClearErrors
  ReadRegStr $1 HKCU "${CLASSES}\.rec" ""
  ClearErrors
  EnumRegKey $2 HKCU "${CLASSES}\.rec" 0
  ${If} ${Errors}
    StrCpy $2 0
  ${Else}
    StrCpy $2 1
  ${EndIf}
  WriteRegStr HKCU "${CLASSES}\Tarnwick" "" "Company of Heroes replay"
  WriteRegStr HKCU "${CLASSES}\Tarnwick\DefaultIcon" "" '"$INSTDIR\tarnwick.exe",0'
  WriteRegStr HKCU "${CLASSES}\Tarnwick\shell" "" "open"
  WriteRegStr HKCU "${CLASSES}\Tarnwick\shell\open\command" "" '"$INSTDIR\tarnwick.exe" "%1"'
  ${If} $1 != "Tarnwick"
    WriteRegStr HKCU "${CLASSES}\Tarnwick" "TarnwickEarlierRecClass" "$1"
    WriteRegStr HKCU "${CLASSES}\Tarnwick" "TarnwickRecKeyWasThere" "$2"
  ${EndIf}
  WriteRegStr HKCU "${CLASSES}\.rec" "" "Tarnwick"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Function un.onInit
  SetShellVarContext current
  StrCpy $AllUsers 0
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != $INSTDIR
    SetRegView 64
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
      StrCpy $AllUsers 1
      SetShellVarContext all
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\tarnwick.exe"
  Delete "$INSTDIR\tarnwick.dat"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tarnwick.lnk"
  ${If} $AllUsers == 1
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${Else}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}

  ; The association only while it opens this install's program.
  ReadRegStr $0 HKCU "${CLASSES}\Tarnwick\shell\open\command" ""
  ${UnStrStr} $1 $0 '"$INSTDIR\tarnwick.exe"'
  ${If} $1 != ""
    ReadRegStr $2 HKCU "${CLASSES}\.rec" ""
    ${If} $2 == "Tarnwick"
      ReadRegStr $3 HKCU "${CLASSES}\Tarnwick" "TarnwickEarlierRecClass"
      ${If} $3 != ""
        WriteRegStr HKCU "${CLASSES}\.rec" "" "$3"
      ${Else}
        ; Our value goes first: /ifempty keeps a key that still holds a value, which would leave
        ; ".rec" naming the class deleted below. A key with other values or sub-keys stays.
        DeleteRegValue HKCU "${CLASSES}\.rec" ""
        DeleteRegKey /ifempty HKCU "${CLASSES}\.rec"
      ${EndIf}
    ${EndIf}
    DeleteRegKey HKCU "${CLASSES}\Tarnwick"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  ${EndIf}
SectionEnd
