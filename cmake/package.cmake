# What a desktop and a service manager need of the programs, and the Debian packages `hasol` (the
# game), `hasol-data` (its assets, the same on every architecture) and `hasol-server` (the server
# and hasol-admin), made by `cpack` in the build folder.
#
# The components `game`, `data` and `server` are the packages; `folder`, `drive` and `fonts` go only
# into a folder. Files marked EXCLUDE_FROM_ALL go only into a package, which lives under /usr: there
# the game is one of the system's games, its fonts are links to the system's, and the server has its
# unit, its system user, its world's folder and its options in /etc.

find_program(HASOL_RSVG rsvg-convert REQUIRED)
find_program(HASOL_HELP2MAN help2man)
set(HASOL_SCREENSHOTS_URL "https://hasol.example/screenshots" CACHE STRING
  "Where the pictures of docs/screenshots are served, for software centres")
set(package_dir ${CMAKE_BINARY_DIR}/package)
set(app_id org.hasol.Hasol)
set(package_prefix /usr)

# The packages' version is the project's, and so is the newest entry of their changelog.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^hasol \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins with \"${newest}\": its newest entry "
    "should be of version ${PROJECT_VERSION}, that of project() in CMakeLists.txt")
endif()

# The window's icon at the sizes of a desktop's menus, and as it is drawn.
set(icon_source ${PROJECT_SOURCE_DIR}/assets/sprites/title/icon.svg)
set(icons)
foreach(size 16 32 48 64 128 256)
  set(icon ${package_dir}/icons/${size}x${size}/apps/${app_id}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${HASOL_RSVG} -w ${size} -h ${size} -o ${icon} ${icon_source}
    DEPENDS ${icon_source})
  list(APPEND icons ${icon})
endforeach()

# gzip -n leaves out the time, so that the same changelog gives the same file.
set(changelog ${package_dir}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
    ${package_dir}/changelog
  COMMAND gzip -9nf ${package_dir}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
add_custom_target(package_files ALL DEPENDS ${icons} ${changelog})
configure_file(packaging/${app_id}.metainfo.xml.in ${package_dir}/${app_id}.metainfo.xml @ONLY)

install(FILES packaging/${app_id}.desktop DESTINATION share/applications COMPONENT game)
install(FILES ${package_dir}/${app_id}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
install(DIRECTORY ${package_dir}/icons/ DESTINATION share/icons/hicolor COMPONENT game)
install(FILES ${icon_source} DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${app_id}.svg COMPONENT game)

# Each program's manual is its --help, read in a UTF-8 locale so that 하솔전 stays itself.
if(HASOL_HELP2MAN)
  set(manuals)
  foreach(entry "hasol;6;game;an idle role-playing game"
      "hasol-server;1;server;serve one world of the game to many players"
      "hasol-admin;1;server;read and change the game's database")
    list(GET entry 0 program)
    list(GET entry 1 section)
    list(GET entry 2 component)
    list(GET entry 3 summary)
    set(manual ${package_dir}/man/${program}.${section})
    add_custom_command(OUTPUT ${manual}.gz
      COMMAND ${HASOL_HELP2MAN} --no-info --locale=C.UTF-8 --version-string=${PROJECT_VERSION}
        --section=${section} --name=${summary} --output=${manual} $<TARGET_FILE:${program}>
      COMMAND gzip -9nf ${manual}
      DEPENDS ${program} VERBATIM)
    list(APPEND manuals ${manual}.gz)
    install(FILES ${manual}.gz DESTINATION share/man/man${section} COMPONENT ${component})
  endforeach()
  add_custom_target(manuals ALL DEPENDS ${manuals})
endif()

foreach(entry "game;hasol" "data;hasol-data" "server;hasol-server")
  list(GET entry 0 component)
  list(GET entry 1 name)
  install(FILES packaging/debian/copyright ${changelog} DESTINATION share/doc/${name}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

# A packaged game is one of the system's games, and its fonts are links to those of the system,
# which the dependencies of its data bring. It finds its assets in share/hasol beside games/ as
# beside bin/.
install(TARGETS hasol DESTINATION games COMPONENT game EXCLUDE_FROM_ALL)
set(font_folder share/hasol/fonts)
install(CODE "file(MAKE_DIRECTORY \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${font_folder})"
  COMPONENT data EXCLUDE_FROM_ALL)
foreach(font ${HASOL_FONTS})
  file(RELATIVE_PATH link ${package_prefix}/${font_folder} ${${font}_FILE})
  install(CODE "file(CREATE_LINK ${link}
      \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${font_folder}/${font}.ttf SYMBOLIC)"
    COMPONENT data EXCLUDE_FROM_ALL)
endforeach()

install(FILES packaging/hasol-server.service DESTINATION lib/systemd/system
  COMPONENT server EXCLUDE_FROM_ALL)
install(FILES packaging/hasol-server.sysusers DESTINATION lib/sysusers.d
  RENAME hasol-server.conf COMPONENT server EXCLUDE_FROM_ALL)
install(FILES packaging/hasol-server.tmpfiles DESTINATION lib/tmpfiles.d
  RENAME hasol-server.conf COMPONENT server EXCLUDE_FROM_ALL)
# A conffile: an upgrade keeps the operator's changes.
install(FILES packaging/hasol-server.default DESTINATION /etc/default
  RENAME hasol-server COMPONENT server EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX ${package_prefix})
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game data server)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Hasol developers <developers@hasol.example>")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME hasol)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "hasol-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_GAME_DESCRIPTION "idle role-playing game in Korean
하솔전: the general Hasol fights through 11 stories of 100 stages by himself,
while the player grows him with heroes, strategists, equipment and treasures,
breaks gates, duels other players and climbs the ranking. It plays alone
with no set-up, or with others through a server.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME hasol-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION games)
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "fonts-nanum, fonts-nanum-extra")
set(CPACK_DEBIAN_DATA_DESCRIPTION "art, music and sounds of the game Hasol
The pictures, music, sound effects, texts and tables of 하솔전, and links to
the fonts that it draws with. They are the same on every architecture; the
game itself is in the package hasol.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME hasol-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS
  "systemd | systemd-sysusers, systemd | systemd-tmpfiles, init-system-helpers (>= 1.63)")
set(CPACK_DEBIAN_SERVER_DESCRIPTION "world server of the game Hasol
Serves one world of 하솔전 to many players, on SQLite or PostgreSQL: their
records, the ranking, the chat and the duels. The package runs it as a
systemd service of its own user, with its world in /var/lib/hasol, and
brings hasol-admin, which reads and changes a world's database.")
set(server_scripts ${PROJECT_SOURCE_DIR}/packaging/debian/server)
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA ${server_scripts}/postinst ${server_scripts}/prerm
  ${server_scripts}/postrm ${server_scripts}/conffiles)

include(CPack)
