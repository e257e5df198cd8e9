# Every folder of the source tree is a module: one library, named after its path.
#
# Sources include each other by their path from the project's root, but the root is not on the include
# path. Each module publishes a link to its own folder instead, so including a folder that is not
# among its USES (or theirs) fails to compile.

function(target_of folder result)
    string(REPLACE "/" "_" name "${folder}")
    set(${result} ${name} PARENT_SCOPE)
endfunction()

function(publish_folder target scope folder)
    set(view "${PROJECT_BINARY_DIR}/include/${target}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${view}/${folder}" SYMBOLIC)
    target_include_directories(${target} ${scope} "${view}")
endfunction()

function(use_modules target scope)
    foreach(folder IN LISTS ARGN)
        target_of(${folder} used)
        target_link_libraries(${target} ${scope} ${used})
    endforeach()
endfunction()

# The folder's sources, less its main.cpp and the files of other operating systems.
function(sources_of folder result)
    file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_(posix|x11)\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(add_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
    target_link_libraries(${name} PUBLIC ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE <algorithm> <filesystem> <functional> <map> <memory> <optional>
        <ranges> <unordered_map> <variant> <vector> <QDate> <QDir> <QHash> <QStringList> ${arg_HEADERS})
endfunction()

function(use_precompiled target name)
    target_link_libraries(${target} PRIVATE $<TARGET_PROPERTY:${name},INTERFACE_LINK_LIBRARIES>)
    target_precompile_headers(${target} REUSE_FROM ${name})
endfunction()

# add_module(<folder> [WIDGETS] [USES <folder>...] [LIBRARIES <library>...])
function(add_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "USES;LIBRARIES")
    target_of(${folder} target)
    sources_of(${folder} sources)
    if(sources)
        set(scope PUBLIC)
        add_library(${target} STATIC ${sources})
        if(folder MATCHES "^tests/")
            use_precompiled(${target} precompiled_tests)
        elseif(arg_WIDGETS)
            use_precompiled(${target} precompiled_widgets)
        else()
            use_precompiled(${target} precompiled_core)
        endif()
    else()
        set(scope INTERFACE)
        add_library(${target} INTERFACE)
    endif()
    publish_folder(${target} ${scope} ${folder})
    use_modules(${target} ${scope} ${arg_USES})
    target_link_libraries(${target} ${scope} Qt6::Core $<$<BOOL:${arg_WIDGETS}>:Qt6::Widgets> ${arg_LIBRARIES})
endfunction()

# A feature is three modules: rules (no widgets), layouts (no widgets) and screens. Each sees the same
# layer of the features named in USES.
function(add_feature folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    foreach(layer rules layouts screens)
        list(TRANSFORM arg_USES APPEND /${layer} OUTPUT_VARIABLE ${layer})
    endforeach()
    add_module(${folder}/rules USES common/data ${rules})
    add_module(${folder}/layouts USES ${folder}/rules platform/print platform/sheet ${layouts})
    add_module(${folder}/screens WIDGETS USES ${folder}/layouts common/ui ${screens})
endfunction()

# add_program(<target> <folder holding main.cpp> [USES <folder>...])
function(add_program target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    add_executable(${target} "${PROJECT_SOURCE_DIR}/${folder}/main.cpp")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
    use_modules(${target} PRIVATE ${arg_USES})
    # Qt would read a qt.conf, and load plugins, from the program's own folder, which is shared with every
    # user of the company: a qt.conf built in comes first and names the installation's own folders.
    qt_add_resources(${target} qt_conf PREFIX "/qt/etc" BASE "${PROJECT_BINARY_DIR}/built-in"
        FILES "${PROJECT_BINARY_DIR}/built-in/qt.conf")
endfunction()

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/built-in/qt.conf" CONTENT [[
[Paths]
Prefix=${QT6_INSTALL_PREFIX}
Libraries=${QT6_INSTALL_LIBS}
Plugins=${QT6_INSTALL_PLUGINS}
LibraryExecutables=${QT6_INSTALL_LIBEXECS}
Data=${QT6_INSTALL_DATA}
Translations=${QT6_INSTALL_TRANSLATIONS}
]])

# add_tests(<folder under tests/> [USES <folder>...]): one test program of the folder's sources.
function(add_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    target_of(test/${folder} target)
    sources_of(tests/${folder} sources)
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    publish_folder(${target} PRIVATE tests/${folder})
    use_modules(${target} PRIVATE tests/support ${arg_USES})
    use_precompiled(${target} precompiled_tests)
    gtest_discover_tests(${target} TEST_PREFIX "${folder}:" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES)
endfunction()
