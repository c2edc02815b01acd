# What `cmake --install` puts where, and the Debian package made from it (`cpack -G DEB`):
#   bin/quillane                          the game, which finds its folder from where it is
#   share/quillane/                       the game folder (data/)
#   share/applications/, share/icons/     the menu entry and its icon
#   share/metainfo/                       the description software centres show
#   share/doc/quillane/                   the licences and the credits
include(GNUInstallDirs)

set(QUILLANE_APP_ID org.morvale.Quillane)
set(QUILLANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillane) # Debian's name for the package's folder
set(QUILLANE_RELEASE_DATE 2027-01-01)
# Software centres take screenshots only from a web address; give the folder they are
# published in (packaging/screenshots/ holds them) to list them.
set(QUILLANE_SCREENSHOT_URL "" CACHE STRING "Web folder of the screenshots in packaging/screenshots")

install(TARGETS quillane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillane)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${QUILLANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/data/Assets/Icon/App/quillane_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QUILLANE_APP_ID}.png)
endforeach()

set(QUILLANE_METAINFO_SCREENSHOTS "")
if(QUILLANE_SCREENSHOT_URL)
  string(APPEND QUILLANE_METAINFO_SCREENSHOTS "  <screenshots>\n")
  set(type " type=\"default\"")
  foreach(shot "station.png|Building a ship at the station" "flight.png|A cargo run under fire"
               "map.png|Choosing the next station")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 file)
    list(GET shot 1 caption)
    string(APPEND QUILLANE_METAINFO_SCREENSHOTS
           "    <screenshot${type}>\n      <caption>${caption}</caption>\n"
           "      <image>${QUILLANE_SCREENSHOT_URL}/${file}</image>\n    </screenshot>\n")
    set(type "")
  endforeach()
  string(APPEND QUILLANE_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/${QUILLANE_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${QUILLANE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${QUILLANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/CREDITS
        DESTINATION ${QUILLANE_DOC_DIR})
# Where Debian looks for a package's licence.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${QUILLANE_DOC_DIR} RENAME copyright)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Assets/Font/ DESTINATION ${QUILLANE_DOC_DIR}/fonts
        FILES_MATCHING PATTERN "*LICENSE*" PATTERN "*OFL*" PATTERN "*COPYING*" PATTERN "*.txt")

# The Debian package: its library dependencies come from the binary (dpkg-shlibdeps). Dear
# ImGui and miniaudio, which Debian 12 lacks, are linked into the game itself.
set(CPACK_PACKAGE_NAME quillane)
set(CPACK_PACKAGE_VENDOR Morvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "space game: build a ship of tiles and fly cargo through hostile space")
set(CPACK_PACKAGE_DESCRIPTION
    "Build a ship out of square tiles at a station (cargo, generators, shielding, turrets, boosters), fly cargo runs through asteroids, mines and enemy ships, get paid for the cargo that survives, buy upgrades and climb in level until the campaign is won.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Morvale <quillane@morvale.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The software renderer, for a machine without a graphics driver of its own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2")
include(CPack)
