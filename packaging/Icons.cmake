# SPDX-License-Identifier: GPL-3.0-or-later
# The application icon: kolvex.svg rendered by svg2png into the PNG sizes of
# the hicolor icon theme, laid out as ${KOLVEX_ICON_DIR}/hicolor/NxN/apps/kolvex.png,
# and built into the program as its window icon (":/kolvex/hicolor/NxN/apps/kolvex.png").
# Included from the top level so that the rendering, the resource and the
# program share one directory scope.

if(NOT TARGET svg2png)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/svg2png ${CMAKE_BINARY_DIR}/packaging/svg2png)
endif()

set(KOLVEX_ICON_SVG "${CMAKE_CURRENT_LIST_DIR}/kolvex.svg")
set(KOLVEX_ICON_DIR "${CMAKE_BINARY_DIR}/packaging/icons")
set(KOLVEX_ICON_SIZES 16 24 32 48 64 128 256)

set(KOLVEX_ICON_PNGS)
foreach(size IN LISTS KOLVEX_ICON_SIZES)
  set(apps_dir "${KOLVEX_ICON_DIR}/hicolor/${size}x${size}/apps")
  add_custom_command(
    OUTPUT "${apps_dir}/kolvex.png"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${apps_dir}"
    COMMAND svg2png --size ${size} "${KOLVEX_ICON_SVG}" "${apps_dir}/kolvex.png"
    DEPENDS svg2png "${KOLVEX_ICON_SVG}"
    COMMENT "Rendering the ${size} px application icon"
    VERBATIM)
  list(APPEND KOLVEX_ICON_PNGS "${apps_dir}/kolvex.png")
endforeach()
add_custom_target(kolvex_icons ALL DEPENDS ${KOLVEX_ICON_PNGS})

qt_add_resources(kolvex kolvex_window_icon
  PREFIX "/kolvex"
  BASE "${KOLVEX_ICON_DIR}"
  FILES ${KOLVEX_ICON_PNGS})
