# Everything comes from Debian packages installed by scripts/setup.sh; nothing is fetched.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The toolkit's flags as an interface target tockward::<name>, with its headers as system
# headers so our warnings stay ours.
function(tockward_add_toolkit name)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
  add_library(tockward_${name} INTERFACE)
  target_include_directories(tockward_${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(tockward_${name} INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(tockward_${name} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(tockward_${name} INTERFACE ${wxWidgets_LIBRARIES})
  add_library(tockward::${name} ALIAS tockward_${name})
endfunction()
tockward_add_toolkit(wx core base)
tockward_add_toolkit(wxbase base)

# GTK is the toolkit's own backend; platform/ calls it directly, through its own headers
# so that the compiler checks every call.
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
# Which monitor the user made primary, which GDK does not tell.
pkg_check_modules(XRANDR REQUIRED IMPORTED_TARGET xrandr)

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

# stb's single-file image libraries: their headers only. Whoever needs one compiles its
# implementation once, with its own settings, so Debian's prebuilt libstb is not linked.
find_path(TOCKWARD_STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb::stb INTERFACE IMPORTED)
set_target_properties(stb::stb PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TOCKWARD_STB_INCLUDE_DIR})
