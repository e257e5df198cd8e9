# What the windows need at run time goes inside the programs: the style sheet, Qt's Spanish texts, and the
# icons that common/ui/pictures.txt names, as an icon theme of our own in the frames' blue.

set(BREEZE_FOLDER /usr/share/icons/breeze CACHE PATH "The Breeze icon theme")
find_file(SPANISH_TEXTS qtbase_es.qm REQUIRED PATHS /usr/share/qt6/translations "${QT6_INSTALL_PREFIX}/translations")

function(add_ui_resources target)
    set(source "${PROJECT_SOURCE_DIR}/common/ui")
    set(staged "${PROJECT_BINARY_DIR}/resources")
    set(files pictures.txt theme.qss qtbase_es.qm icons/tolvur/index.theme)
    configure_file("${source}/pictures.txt" "${staged}/pictures.txt" COPYONLY)
    configure_file("${source}/theme.qss" "${staged}/theme.qss" COPYONLY)
    configure_file("${SPANISH_TEXTS}" "${staged}/qtbase_es.qm" COPYONLY)
    file(CONFIGURE OUTPUT "${staged}/icons/tolvur/index.theme" CONTENT
        "[Icon Theme]\nName=tolvur\nDirectories=all\n[all]\nSize=22\nType=Scalable\nMinSize=8\nMaxSize=256\n")

    file(STRINGS "${source}/pictures.txt" lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^[^ ]+" icon "${line}")
        file(GLOB found "${BREEZE_FOLDER}/*/22/${icon}.svg")
        if(NOT found)
            message(FATAL_ERROR "The Breeze theme has no icon ${icon}")
        endif()
        list(GET found 0 path)
        file(READ "${path}" drawing)
        string(REPLACE "#232629" "#123f86" drawing "${drawing}")
        file(CONFIGURE OUTPUT "${staged}/icons/tolvur/all/${icon}.svg" CONTENT "${drawing}" @ONLY)
        list(APPEND files icons/tolvur/all/${icon}.svg)
    endforeach()

    list(JOIN files "</file><file>" entries)
    file(CONFIGURE OUTPUT "${staged}/ui_resources.qrc" CONTENT "<RCC><qresource><file>${entries}</file></qresource></RCC>")
    qt_add_resources(compiled "${staged}/ui_resources.qrc")
    target_sources(${target} PRIVATE ${compiled})
endfunction()
