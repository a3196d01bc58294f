# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the project that can name its licence does, in its first lines.
add_test(NAME licence_headers COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_headers.sh ${CMAKE_SOURCE_DIR})
