# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged package before it is archived: compresses
# the manual page as Debian expects, adds the package's changelog, and dates every file and folder
# SOURCE_DATE_EPOCH (the last commit's time when unset) so two runs, from any checkout, give the
# same bytes.
set(stage ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
if(NOT IS_DIRECTORY ${stage}/usr)
  message(FATAL_ERROR "No staged /usr in ${stage}")
endif()
set(epoch $ENV{SOURCE_DATE_EPOCH})
if(epoch STREQUAL "")
  execute_process(COMMAND git -C ${CPACK_TARNWICK_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(epoch STREQUAL "")
  set(epoch 0)
endif()

set(doc ${stage}/usr/share/doc/tarnwick-cli)
file(MAKE_DIRECTORY ${doc})
execute_process(COMMAND date -u -R -d @${epoch} OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE)
file(WRITE ${doc}/changelog
     "tarnwick-cli (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${CPACK_PACKAGE_VERSION}.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${date}\n")
foreach(file ${doc}/changelog ${stage}/usr/share/man/man1/tarnwick-cli.1)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endforeach()
execute_process(COMMAND chmod -R u=rwX,go=rX ${stage}/usr)
execute_process(COMMAND chmod 755 ${stage}/usr/bin/tarnwick-cli)
execute_process(COMMAND find ${stage} -exec touch -h -d @${epoch} {} +)
