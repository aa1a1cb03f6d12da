# The Debian package (cpack -G DEB in the build folder): the programs, their data files, the
# desktop entry and the icon under /usr; library dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME oriel-vantage)
set(CPACK_PACKAGE_VENDOR "Oriel Vantage")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for a side-obstacle detection system")
set(CPACK_PACKAGE_CONTACT "Oriel Vantage maintainers <maintainers@users.noreply.c-seed-cc131405.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The package's long description, below the summary line.
set(CPACK_PACKAGE_DESCRIPTION
  "Oriel Vantage is the desktop tool with which a vehicle fitter installs a
side-obstacle detection system on a truck or bus: vehicle and sensor data,
the guided installation tests on the algorithm ECU's live data, the export
of the configuration, the ECU's reports and its firmware update.

The package also holds ecu-sim, a simulated ECU for training without hardware.")
# Qt, the C++ run-time and the other libraries the programs link come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs start or load by name rather than link: the serif font the vehicle
# diagram is drawn in; a sans-serif font for the widgets (with the Liberation fonts alone,
# fontconfig gives a minimal system Liberation Mono); the WAV player, the Documents folder's
# name and the document opener.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, alsa-utils, xdg-user-dirs, xdg-utils")

include(CPack)
