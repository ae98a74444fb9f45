# The program's icons and splash image as one resource file, corvena.qrc in the build folder.
# Icons that the Breeze theme has are rendered from it at build time (theme-icons.txt lists them);
# the rest are the pictures draw_icons.py drew into this folder. The resource also holds
# common/icon-sources.txt, which says where each icon came from ("<file> breeze <picture>" or
# "<file> drawn"), so that the program can tell its own icons apart from any other.
# Sets COMMON_RESOURCES to the compiled resource source.

find_package(Qt5 5.15 REQUIRED COMPONENTS Svg)

find_path(CORVENA_ICON_THEME index.theme PATHS /usr/share/icons/breeze NO_DEFAULT_PATH)
if(NOT CORVENA_ICON_THEME)
    message(FATAL_ERROR "The Breeze icon theme is missing: install the Debian package breeze-icon-theme "
        "(build.sh does).")
endif()

set(icon_folder ${CMAKE_CURRENT_LIST_DIR})
set(icon_list ${icon_folder}/theme-icons.txt)
set(icon_output ${CMAKE_CURRENT_BINARY_DIR}/resources)

# A tool of the build, not a part of the common library.
list(REMOVE_ITEM COMMON_SOURCES ${icon_folder}/IconRenderer.cpp)
add_executable(CorvenaIconRenderer ${icon_folder}/IconRenderer.cpp)
target_link_libraries(CorvenaIconRenderer PRIVATE Qt5::Gui Qt5::Svg)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_list})
file(STRINGS ${icon_list} icon_lines REGEX "^[^#]")
set(themed_files)
set(themed_outputs)
set(theme_pictures)
set(icon_sources "")
foreach(line ${icon_lines})
    string(REGEX REPLACE " +" ";" fields "${line}")
    list(GET fields 0 resource)
    list(GET fields 2 picture)
    list(APPEND themed_files ${resource})
    list(APPEND themed_outputs ${icon_output}/${resource})
    list(APPEND theme_pictures ${CORVENA_ICON_THEME}/${picture})
    string(APPEND icon_sources "${resource} breeze ${picture}\n")
endforeach()

file(GLOB_RECURSE drawn_files CONFIGURE_DEPENDS RELATIVE ${icon_folder} ${icon_folder}/*.png)
list(SORT drawn_files)
set(resource_entries "")
foreach(resource ${drawn_files})
    if(resource IN_LIST themed_files)
        message(FATAL_ERROR "${resource} is both drawn and taken from the icon theme: remove one of the two.")
    endif()
    string(APPEND icon_sources "${resource} drawn\n")
    string(APPEND resource_entries "    <file alias=\"${resource}\">${icon_folder}/${resource}</file>\n")
endforeach()
foreach(resource ${themed_files})
    string(APPEND resource_entries "    <file alias=\"${resource}\">${icon_output}/${resource}</file>\n")
endforeach()

# Written only when changed, so that an unchanged list compiles nothing anew.
file(WRITE ${icon_output}/icon-sources.txt.new "${icon_sources}")
configure_file(${icon_output}/icon-sources.txt.new ${icon_output}/icon-sources.txt COPYONLY)
string(APPEND resource_entries "    <file alias=\"common/icon-sources.txt\">${icon_output}/icon-sources.txt</file>\n")
file(WRITE ${icon_output}/corvena.qrc.new
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${resource_entries}</qresource>\n</RCC>\n")
configure_file(${icon_output}/corvena.qrc.new ${icon_output}/corvena.qrc COPYONLY)

add_custom_command(OUTPUT ${themed_outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_output}/icons/common/graphics
    # Qt's platform plug-in keeps some memory until exit: a sanitizer build must not stop on that.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
        $<TARGET_FILE:CorvenaIconRenderer> ${CORVENA_ICON_THEME} ${icon_list} ${icon_output}
    DEPENDS CorvenaIconRenderer ${icon_list} ${theme_pictures}
    COMMENT "Rendering the icons of the Breeze theme"
    VERBATIM)

qt5_add_resources(COMMON_RESOURCES ${icon_output}/corvena.qrc)
