# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' direction, checked on the sources' #include lines and on the calls between the libraries.
get_target_property(KOLVEX_QT_CORE_INCLUDES Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER KOLVEX_QT_CORE_INCLUDES INCLUDE REGEX "/QtCore$")
list(GET KOLVEX_QT_CORE_INCLUDES 0 KOLVEX_QT_CORE_DIR)
get_filename_component(KOLVEX_QT_INCLUDE_ROOT "${KOLVEX_QT_CORE_DIR}" DIRECTORY)
add_test(NAME layering_includes
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_includes.sh ${CMAKE_SOURCE_DIR} ${KOLVEX_QT_INCLUDE_ROOT})
add_test(NAME layering_links COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_links.sh ${CMAKE_BINARY_DIR})
