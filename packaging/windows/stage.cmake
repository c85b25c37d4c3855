# Gathers the portable game into STAGE and zips it: the program, the Qt DLLs and plugins it uses
# and nothing more, the MinGW runtime, Qt's Russian texts, the music, the rules page and LICENSE.
# Writes beside it the NSIS lists of what the installer puts in and takes out again.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/platforms ${STAGE}/styles ${STAGE}/translations)
file(COPY ${EXE} DESTINATION ${STAGE})
foreach(lib Core Gui Widgets)
  file(COPY ${QT}/bin/Qt6${lib}.dll DESTINATION ${STAGE})
endforeach()
file(COPY ${QT}/plugins/platforms/qwindows.dll DESTINATION ${STAGE}/platforms)
# The native look of buttons and boxes on Windows 10 and 11.
file(COPY ${QT}/plugins/styles/qwindowsvistastyle.dll DESTINATION ${STAGE}/styles)
file(COPY ${MINGW_DLLS} DESTINATION ${STAGE})
file(COPY ${QM} DESTINATION ${STAGE}/translations)
# Qt looks for its plugins and translations beside the program.
file(WRITE ${STAGE}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
file(COPY ${SOURCE}/assets/music/music.mid ${SOURCE}/assets/music/opera.mid
  ${SOURCE}/packaging/rules.html ${SOURCE}/LICENSE DESTINATION ${STAGE})
# The program and its DLLs without their symbols: the player needs none of them.
find_program(STRIP x86_64-w64-mingw32-strip REQUIRED)
file(GLOB_RECURSE binaries ${STAGE}/*.exe ${STAGE}/*.dll)
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

get_filename_component(top ${STAGE} DIRECTORY)
get_filename_component(name ${STAGE} NAME)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${name}
  WORKING_DIRECTORY ${top} COMMAND_ERROR_IS_FATAL ANY)

# The installer's lists: every file by name, so that the uninstaller removes only what was put in.
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(install "")
set(uninstall "")
set(dirs "")
foreach(f IN LISTS files)
  string(REPLACE "/" "\\" win "${f}")
  get_filename_component(dir "${f}" DIRECTORY)
  string(REPLACE "/" "\\" windir "${dir}")
  if(dir)
    string(APPEND install "SetOutPath \"$INSTDIR\\${windir}\"\n")
    list(APPEND dirs "${windir}")
  else()
    string(APPEND install "SetOutPath \"$INSTDIR\"\n")
  endif()
  string(APPEND install "File \"${STAGE}/${f}\"\n")
  string(APPEND uninstall "Delete \"$INSTDIR\\${win}\"\n")
endforeach()
list(REMOVE_DUPLICATES dirs)
foreach(d IN LISTS dirs)
  string(APPEND uninstall "RMDir \"$INSTDIR\\${d}\"\n")
endforeach()
file(WRITE ${top}/install-files.nsh "${install}")
file(WRITE ${top}/uninstall-files.nsh "${uninstall}")
