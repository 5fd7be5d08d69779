# The target `assets` builds share/hasol from the sources under assets/ (docs/assets.md).

# The system's Python comes first, because Pillow is installed for that one.
find_program(HASOL_PYTHON python3 HINTS /usr/bin REQUIRED)

set(HASOL_ASSET_DIR ${CMAKE_BINARY_DIR}/share/hasol)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/assets/*.py)
# This list changes when a source is removed, which no time stamp would show.
file(CONFIGURE OUTPUT asset_sources.txt CONTENT "${asset_sources}")

add_custom_command(
  OUTPUT assets.stamp
  COMMAND ${HASOL_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/assets/build.py ${HASOL_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
  DEPENDS ${asset_sources} ${CMAKE_BINARY_DIR}/asset_sources.txt
  COMMENT "Building the assets")
add_custom_target(assets ALL DEPENDS assets.stamp)

# The fonts travel with the other assets, so that an installed folder needs nothing beside it.
set(HASOL_FONTS NanumSquareRoundB NanumSquareRoundEB NanumBrush NanumBarunGothicBold)
foreach(font ${HASOL_FONTS})
  find_file(${font}_FILE ${font}.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/nanum nanum TTF)
  configure_file(${${font}_FILE} ${HASOL_ASSET_DIR}/fonts/${font}.ttf COPYONLY)
endforeach()
