# PlaneGCS: the solver sources come from Debian's FreeCAD 1.0 source package,
# fetched at configure time into the build tree (nothing of it is committed).
# Our patches to them (ucuncu/planegcs_uyum/*.patch) are applied by the same
# script; it does nothing when the sources carry the current patches.
set(PLANEGCS_KOK "${CMAKE_BINARY_DIR}/_planegcs" CACHE PATH "PlaneGCS kaynaklarının indirildiği klasör")
file(GLOB _pg_yamalar CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ucuncu/planegcs_uyum/*.patch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_pg_yamalar})
execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/planegcs_getir.sh ${PLANEGCS_KOK}
                RESULT_VARIABLE _sonuc)
if(NOT _sonuc EQUAL 0)
  message(FATAL_ERROR "PlaneGCS kaynakları indirilemedi ya da yamalanamadı")
endif()
set(_pg ${PLANEGCS_KOK}/kaynak/src/Mod/Sketcher/App/planegcs)
# The sources include "../../SketcherGlobal.h": give them a folder two levels
# below the one holding that header.
set(_uyum ${CMAKE_BINARY_DIR}/planegcs_uyum)
file(MAKE_DIRECTORY ${_uyum}/ic/ic)
configure_file(${CMAKE_SOURCE_DIR}/ucuncu/planegcs_uyum/SketcherGlobal.h ${_uyum}/SketcherGlobal.h COPYONLY)
add_library(planegcs STATIC
  ${_pg}/GCS.cpp ${_pg}/Geo.cpp ${_pg}/Constraints.cpp ${_pg}/SubSystem.cpp ${_pg}/qp_eq.cpp)
target_include_directories(planegcs PUBLIC ${_pg}/.. ${CMAKE_SOURCE_DIR}/ucuncu/planegcs_uyum ${_uyum}/ic/ic)
target_include_directories(planegcs SYSTEM PUBLIC ${PLANEGCS_KOK}/kaynak/src/Mod/Sketcher/App)
target_link_libraries(planegcs PUBLIC Eigen3::Eigen Boost::boost)
target_compile_options(planegcs PRIVATE -w)
set_target_properties(planegcs PROPERTIES POSITION_INDEPENDENT_CODE ON)
