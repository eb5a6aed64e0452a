# Compile settings shared by every project target (not by third-party code).
add_library(tc_options INTERFACE)
target_compile_options(tc_options INTERFACE -Wall -Wextra)
if(TC_WERROR)
    target_compile_options(tc_options INTERFACE -Werror)
endif()

if(WIN32)
    # Wide-character Win32 everywhere; text crosses with code page 936 explicitly.
    target_compile_definitions(tc_options INTERFACE
        UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
    # One self-contained .exe: no libgcc, libstdc++ or winpthread DLL beside it.
    target_link_options(tc_options INTERFACE -static -static-libgcc -static-libstdc++)
endif()

# tc_public_headers(target folder): the target's headers are included as
# "folder/Name.h" through an include root of the target's own that holds that
# folder alone (a link into src/). A consumer reaches only the roots of the
# targets it links, so a header that crosses a layer CMake does not link fails
# to build instead of compiling by accident.
function(tc_public_headers target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# tc_test_program(name SOURCES ... LIBRARIES ...)
# One program per area; Windows test programs run under Wine through the
# cross-compiling emulator, where every process start costs seconds.
function(tc_test_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tc_options ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(TC_REGISTER_TESTS)
        if(WIN32)
            # The .exe tells the Wine runs apart from the native ones in the summary,
            # and -32 the 32-bit build's runs from the 64-bit ones.
            add_test(NAME ${name}${TC_WINDOWS_TEST_SUFFIX} COMMAND ${name} --gtest_color=no)
            set_tests_properties(${name}${TC_WINDOWS_TEST_SUFFIX} PROPERTIES LABELS windows TIMEOUT 600)
        else()
            add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
            set_tests_properties(${name} PROPERTIES LABELS native TIMEOUT 300)
        endif()
    endif()
endfunction()

# The resource compiler does not report the pictures a resource script reads:
# a redrawn picture must still rebuild every program that carries it. Called
# in each directory whose targets compile the script.
file(GLOB TC_ASSET_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.png ${PROJECT_SOURCE_DIR}/assets/*.ico)
function(tc_resources_depend_on_assets script)
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${TC_ASSET_PICTURES}")
endfunction()

# tc_program_resources(target description)
# A Windows program's version resource and manifest, from the project's one
# version number: cmake/ProgramVersion.rc.in and cmake/Program.manifest.in.
function(tc_program_resources target description)
    set(TC_RESOURCE_NAME ${target})
    set(TC_RESOURCE_FILE ${target}.exe)
    set(TC_RESOURCE_DESCRIPTION ${description})
    set(TC_RESOURCE_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}Version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/Program.manifest.in ${TC_RESOURCE_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/ProgramVersion.rc.in ${script} @ONLY)
    # The resource compiler does not report the manifest it reads.
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${TC_RESOURCE_MANIFEST})
    target_sources(${target} PRIVATE ${script})
endfunction()
