# The Windows build's installation and its ZIP (cpack -G ZIP):
# kaldri-psx-tools-VERSION-windows-x86_64.zip holds one folder of that name
# with the three .exe files, README.md, CHANGELOG.md, LICENSE.txt, the
# examples, and the manual pages as plain text (tallix2.txt, veltrup.txt),
# every text file with CR LF line ends.
install(TARGETS tallix2 veltrup veltrup-sim RUNTIME DESTINATION .)

find_program(PSX_GROFF groff REQUIRED)
set(psx_text ${CMAKE_CURRENT_BINARY_DIR}/windows-text)
set(psx_texts)
# A text file of the package: `from` copied as `to`, in CR LF.
function(psx_text_file from to)
  add_custom_command(OUTPUT ${psx_text}/${to}
                     COMMAND ${CMAKE_COMMAND} -DFROM=${from} -DTO=${psx_text}/${to}
                             -P ${PROJECT_SOURCE_DIR}/packaging/windows/crlf.cmake
                     DEPENDS ${from} ${PROJECT_SOURCE_DIR}/packaging/windows/crlf.cmake VERBATIM)
  set(psx_texts ${psx_texts} ${psx_text}/${to} PARENT_SCOPE)
endfunction()
psx_text_file(${PROJECT_SOURCE_DIR}/README.md README.md)
psx_text_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md CHANGELOG.md)
psx_text_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
file(GLOB psx_examples RELATIVE ${PROJECT_SOURCE_DIR}/examples ${PROJECT_SOURCE_DIR}/examples/*)
foreach(example ${psx_examples})
  psx_text_file(${PROJECT_SOURCE_DIR}/examples/${example} examples/${example})
endforeach()
# The manual pages as man shows them, without its bold and underlining.
foreach(page tallix2 veltrup)
  add_custom_command(OUTPUT ${psx_text}/${page}.plain
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${psx_text}
                     COMMAND ${CMAKE_COMMAND} -E env GROFF_NO_SGR=1
                             ${PSX_GROFF} -man -Tutf8 -P-cbou -rLL=78n
                             ${PROJECT_SOURCE_DIR}/man/${page}.1 > ${psx_text}/${page}.plain
                     DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1 VERBATIM)
  psx_text_file(${psx_text}/${page}.plain ${page}.txt)
endforeach()
add_custom_target(windows_texts ALL DEPENDS ${psx_texts})
install(DIRECTORY ${psx_text}/ DESTINATION . PATTERN "*.plain" EXCLUDE)

set(CPACK_PACKAGE_NAME kaldri-psx-tools)
set(CPACK_PACKAGE_VENDOR "The KALDRI Psx code tools developers")
set(CPACK_PACKAGE_FILE_NAME kaldri-psx-tools-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)
