# SPDX-License-Identifier: MIT
# Run by CPack in the package's staging tree: Debian's copyright file (the licence), the
# changelog of a package made from the sources, compressed as Debian keeps it, and what
# lintian is told to leave out.
set(doc ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc})
configure_file(${CPACK_TWIPKIT_LICENSE_FILE} ${doc}/copyright COPYONLY)
# SOURCE_DATE_EPOCH, when set, dates it instead of the clock.
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${doc}/changelog "\
${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium

  * Built from the twipkit sources.

 -- ${CPACK_PACKAGE_CONTACT}  ${date}
")
execute_process(COMMAND gzip -9nf ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
set(overrides ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides)
file(MAKE_DIRECTORY ${overrides})
configure_file(${CPACK_TWIPKIT_DEBIAN_DIR}/lintian-overrides ${overrides}/${CPACK_PACKAGE_NAME} COPYONLY)
