# How everything is compiled and linked.
option(KYTH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Index checks stay on in every build: a slip stops the program instead of corrupting it.
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Vectors start at zero instead of undefined.
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# Code that runs every frame or every rule is optimised fully. Screens and tests gain nothing from it and build
# faster without.
if(KYTH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    set(KYTH_OPTIMIZE_HOT -Og)
    set(KYTH_OPTIMIZE_COLD -O0)
else()
    set(KYTH_OPTIMIZE_HOT -O2)
    set(KYTH_OPTIMIZE_COLD -Og)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
