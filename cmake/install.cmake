# `cmake --install build/release --prefix DIR` gives a folder that runs from wherever it is put.
# Each program installs itself into bin/, and looks for its assets in share/hasol beside that.

# cmake/package.cmake names the components.

install(DIRECTORY ${HASOL_ASSET_DIR} DESTINATION share COMPONENT data PATTERN fonts EXCLUDE)
install(DIRECTORY ${HASOL_ASSET_DIR}/fonts DESTINATION share/hasol COMPONENT fonts)
# The fonts' licence asks to be passed on with them.
install(FILES /usr/share/doc/fonts-nanum/copyright
  DESTINATION share/hasol/fonts RENAME LICENSE OPTIONAL COMPONENT fonts)
