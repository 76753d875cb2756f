# One static library per source folder, globbed, linking every library declared before it.
set(CHAINCRAWL_LIBS "" CACHE INTERNAL "")
set(CHAINCRAWL_DIRS "" CACHE INTERNAL "")
set(CHAINCRAWL_REGISTRATIONS "" CACHE INTERNAL "")

function(chaincrawl_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// ${name}: no sources yet\n")
    endif()
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(CHAINCRAWL_LIBS)
    target_link_libraries(${name} PUBLIC ${CHAINCRAWL_LIBS})
  endif()
  # Linked by an alias: a plain name such as "debug" would be read by target_link_libraries as
  # its keyword (link the next library in Debug builds only), dropping that library and the next.
  add_library(chaincrawl::${name} ALIAS ${name})
  set(CHAINCRAWL_LIBS chaincrawl::${name} ${CHAINCRAWL_LIBS} CACHE INTERNAL "")
  set(CHAINCRAWL_DIRS ${CHAINCRAWL_DIRS} "${name}=${dir}" CACHE INTERNAL "")
endfunction()

# Names a library's registration function (see platform/engine/Libraries.h): the header that
# declares it and the call. The test executables of this library, and of the libraries above it
# up to the next one that names its own, register through it before their first test.
function(chaincrawl_registration name header call)
  set(CHAINCRAWL_REGISTRATIONS ${CHAINCRAWL_REGISTRATIONS} "${name}|${header}|${call}" CACHE INTERNAL "")
endfunction()

# The registration a test executable of library `name` uses: its own, else that of the nearest
# library below it; the top library's for "app".
function(chaincrawl_registration_for name out_header out_call)
  set(header "")
  set(call "")
  foreach(entry ${CHAINCRAWL_DIRS})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 lib)
    foreach(r ${CHAINCRAWL_REGISTRATIONS})
      string(REPLACE "|" ";" fields "${r}")
      list(GET fields 0 rlib)
      if(rlib STREQUAL lib)
        list(GET fields 1 header)
        list(GET fields 2 call)
      endif()
    endforeach()
    if(lib STREQUAL name)
      break()
    endif()
  endforeach()
  set(${out_header} "${header}" PARENT_SCOPE)
  set(${out_call} "${call}" PARENT_SCOPE)
endfunction()

# One test executable per tests/<folder>, linking that folder's library. Shared test helpers
# live in tests/support and are compiled into every test executable.
function(chaincrawl_tests)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  foreach(entry ${CHAINCRAWL_DIRS})
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 name)
    list(GET pair 1 dir)
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(tsrcs)
      add_executable(test_${name} ${tsrcs} ${support})
      target_link_libraries(test_${name} PRIVATE chaincrawl::${name} GTest::gtest GTest::gmock GTest::gtest_main)
      target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR})
      chaincrawl_registration_for(${name} reg_header reg_call)
      target_compile_definitions(test_${name} PRIVATE CHAINCRAWL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                 CHAINCRAWL_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                 CHAINCRAWL_REGISTER_HEADER="${reg_header}" CHAINCRAWL_REGISTER=${reg_call})
      gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    endif()
  endforeach()
  file(GLOB_RECURSE asrcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/app/*.cpp)
  if(asrcs)
    add_executable(test_app ${asrcs} ${support})
    target_link_libraries(test_app PRIVATE gamehost ${CHAINCRAWL_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    chaincrawl_registration_for(app reg_header reg_call)
    target_compile_definitions(test_app PRIVATE CHAINCRAWL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               CHAINCRAWL_BINARY_DIR="${CMAKE_BINARY_DIR}"
                               CHAINCRAWL_EXE="$<TARGET_FILE:chaincrawl>"
                               CHAINCRAWL_REGISTER_HEADER="${reg_header}" CHAINCRAWL_REGISTER=${reg_call})
    add_dependencies(test_app chaincrawl)
    gtest_discover_tests(test_app DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
