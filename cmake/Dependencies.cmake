# Everything comes from Debian packages installed by scripts/setup.sh; nothing is fetched.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
# wx's flags as an imported target, with its headers as system headers so our warnings stay ours.
add_library(tockward_wx INTERFACE)
target_include_directories(tockward_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tockward_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(tockward_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(tockward_wx INTERFACE ${wxWidgets_LIBRARIES})
add_library(tockward::wx ALIAS tockward_wx)

find_package(wxWidgets 3.2 REQUIRED COMPONENTS base)
add_library(tockward_wxbase INTERFACE)
target_include_directories(tockward_wxbase SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tockward_wxbase INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(tockward_wxbase INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(tockward_wxbase INTERFACE ${wxWidgets_LIBRARIES})
add_library(tockward::wxbase ALIAS tockward_wxbase)

# GTK is the toolkit's own backend; the frame-mapping seam calls it directly.
find_library(TOCKWARD_GTK3_LIBRARY NAMES gtk-3 libgtk-3.so.0 REQUIRED)
find_library(TOCKWARD_GDK3_LIBRARY NAMES gdk-3 libgdk-3.so.0 REQUIRED)
find_library(TOCKWARD_GOBJECT_LIBRARY NAMES gobject-2.0 libgobject-2.0.so.0 REQUIRED)

find_package(Freetype REQUIRED)
find_package(PNG REQUIRED)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
find_package(X11 REQUIRED)

if(TOCKWARD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TOCKWARD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# The serif font that becomes media/RomanSerif.ttf in the program folder.
set(TOCKWARD_SERIF_FONT /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
    CACHE FILEPATH "TrueType font copied into the program folder as media/RomanSerif.ttf")
