# Installs the build into a fresh prefix and plays the installed pilot to the consent pop-up, which needs the
# installed assets and fonts: `cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -P check_install.cmake`.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

foreach(file bin/carbox bin/carbox-server share/applications/carbox.desktop
             share/icons/hicolor/scalable/apps/carbox.svg share/carbox/assets/settings.json)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

file(WRITE ${PREFIX}/script.txt "until 同意 30\ntap 同意\nstep 6\ntap @StartButton\n")
execute_process(COMMAND ${PREFIX}/bin/carbox-pilot --data-dir ${PREFIX}/data ${PREFIX}/script.txt
                RESULT_VARIABLE failed OUTPUT_VARIABLE answers ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "the installed game failed: ${answers}\n${log}")
endif()
execute_process(COMMAND ${PREFIX}/bin/carbox --version RESULT_VARIABLE failed OUTPUT_VARIABLE version)
if(failed)
  message(FATAL_ERROR "the installed carbox --version failed")
endif()
file(REMOVE_RECURSE ${PREFIX})
