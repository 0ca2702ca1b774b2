# The pictures are drawn as SVG and rendered at build time into raw pixels
# (tools/render_pictures.cpp), at the size the windows show them and at twice
# that for high-density screens; the window icon, set after the first paint,
# into PNG at the sizes desktops ask for.
add_executable(render_pictures ${PROJECT_SOURCE_DIR}/tools/render_pictures.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/RuntimeFolder.cpp)
target_include_directories(render_pictures PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(render_pictures PRIVATE Qt6::Gui Qt6::Svg)
# A build tool: no sanitizers, whose leak report at exit would fail the build.
set_target_properties(render_pictures PROPERTIES COMPILE_OPTIONS "-Wall;-Wextra" LINK_OPTIONS "")

set(picture_sources ${PROJECT_SOURCE_DIR}/resources)
set(picture_output ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(picture_files)

# render_picture(SVG NAME SIZE...): NAME.argb at the size, NAME@2x.argb at
# twice it; with more sizes (the window icon), NAME-SIZE.png at each.
function(render_picture svg name)
    set(sizes ${ARGN})
    list(LENGTH sizes count)
    set(arguments)
    set(outputs)
    if(count EQUAL 1)
        math(EXPR double "${sizes} * 2")
        list(APPEND arguments ${picture_output}/${name}.argb ${sizes} ${picture_output}/${name}@2x.argb ${double})
        list(APPEND outputs ${picture_output}/${name}.argb ${picture_output}/${name}@2x.argb)
    else()
        foreach(size ${sizes})
            list(APPEND arguments ${picture_output}/${name}-${size}.png ${size})
            list(APPEND outputs ${picture_output}/${name}-${size}.png)
        endforeach()
    endif()
    get_filename_component(folder ${picture_output}/${name} DIRECTORY)
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND render_pictures ${picture_sources}/${svg} ${arguments}
        DEPENDS render_pictures ${picture_sources}/${svg}
        COMMENT "Rendering ${svg}" VERBATIM)
    set(picture_files ${picture_files} ${outputs} PARENT_SCOPE)
endfunction()

# Toolbar buttons are 330 twips (22 pixels) square, the card's close box 225.
file(GLOB buttons RELATIVE ${picture_sources} CONFIGURE_DEPENDS ${picture_sources}/buttons/*.svg)
foreach(button ${buttons})
    string(REGEX REPLACE "\\.svg$" "" name ${button})
    render_picture(${button} ${name} 22)
endforeach()
render_picture(icons/close.svg icons/close 15)
set(app_icon_sizes 16 24 32 48 64 128 256)
render_picture(icons/app.svg icons/app ${app_icon_sizes})

# The same icon for the desktop's menu, in the hicolor theme.
install(FILES ${picture_sources}/icons/app.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${PERIODIC_APP_ID}.svg)
foreach(size ${app_icon_sizes})
    install(FILES ${picture_output}/icons/app-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${PERIODIC_APP_ID}.png)
endforeach()

function(add_pictures target)
    # Uncompressed, so that the pixels are read in place.
    qt_add_resources(${target} resources PREFIX / BASE ${picture_output} FILES ${picture_files}
        OPTIONS --no-compress)
endfunction()
