# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Designated initializers leave out members on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers -Werror)

# With position-independent code in programs too, they can share the library's precompiled header.
add_compile_options(-fno-semantic-interposition)
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)

if(QELVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
else()
    # Under the sanitizers a library may leave their symbols for the program to bring.
    set(QELVO_NO_UNDEFINED LINKER:--no-undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache work with precompiled headers and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(QELVO_PRECOMPILED_HEADERS
    <algorithm> <chrono> <cmath> <functional> <map> <memory> <optional> <ranges> <span> <unordered_map> <variant> <vector>
    <QDateTime> <QDebug> <QDir> <QGuiApplication> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QPainter>
    <QPainterPath> <QPointer> <QQuickItem> <QQuickWindow> <QRegularExpression> <QUrl>)
