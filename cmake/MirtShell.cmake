# The calendar program: the Win32 shell (the calendar window, its drawing, input,
# commands, dialogs and the list window) as one library, and Mirt.exe on top of it.
file(GLOB shell_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/calendar/base/*.cpp
  ${CMAKE_SOURCE_DIR}/calendar/commands/*.cpp
  ${CMAKE_SOURCE_DIR}/app/window/*.cpp
  ${CMAKE_SOURCE_DIR}/view/win32/*.cpp
  ${CMAKE_SOURCE_DIR}/commands/win32/*.cpp
  ${CMAKE_SOURCE_DIR}/list/win32/*.cpp)
add_library(mirt_shell STATIC ${shell_sources})
target_link_libraries(mirt_shell PUBLIC
  mirt_family mirt_list mirt_schedule mirt_holidays mirt_view mirt_commands
  mirtcore mirtbase comctl32 gdi32 user32 version)

add_executable(Mirt WIN32 ${CMAKE_SOURCE_DIR}/app/program/win_main.cpp ${MIRT_RESOURCE_SCRIPT})
target_link_libraries(Mirt PRIVATE mirt_shell)
set_target_properties(Mirt PROPERTIES OUTPUT_NAME Mirt)
mirt_split_debug_info(Mirt)
# The shipped data beside the program, as on a user's disk.
add_custom_command(TARGET Mirt POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${MIRT_DATA_DIR}/Holiday.Dat
          $<TARGET_FILE_DIR:Mirt>/Holiday.Dat)
