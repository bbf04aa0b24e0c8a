# The files of the cm_bills case read back: the spreadsheet's cells (strings are shared
# strings, "t=\"s\"", numbers are values) and the PDF's page count and text; then the
# same bills written by the report program with --xlsx and --pdf. Compared with
# expected/cm_bills_files.txt.
set(transcript "")

# The sheet and its strings, one element a line.
function(describe_xlsx file)
  set(unpacked ${WORK_DIR}/unpacked)
  file(REMOVE_RECURSE ${unpacked})
  file(ARCHIVE_EXTRACT INPUT ${file} DESTINATION ${unpacked})
  foreach(part xl/sharedStrings.xml xl/worksheets/sheet1.xml)
    file(READ ${unpacked}/${part} xml)
    string(REGEX REPLACE "^<\\?xml[^>]*>\n?" "" xml "${xml}")
    string(REPLACE "><" ">\n<" xml "${xml}")
    string(APPEND transcript "--- ${part} ---\n${xml}\n")
  endforeach()
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

function(describe_pdf file)
  execute_process(COMMAND pdfinfo ${file} OUTPUT_VARIABLE info)
  string(REGEX MATCH "Pages: +[0-9]+" pages "${info}")
  execute_process(COMMAND pdftotext -layout ${file} - OUTPUT_VARIABLE text)
  string(APPEND transcript "--- ${pages} ---\n${text}")
  set(transcript "${transcript}" PARENT_SCOPE)
endfunction()

foreach(name frame-1-.xlsx frame-1-.pdf)
  if(NOT EXISTS ${WORK_DIR}/${name})
    message(FATAL_ERROR "cm_bills wrote no ${name} into the user data folder")
  endif()
endforeach()
string(APPEND transcript "== frame-1-.xlsx ==\n")
describe_xlsx(${WORK_DIR}/frame-1-.xlsx)
string(APPEND transcript "== frame-1-.pdf ==\n")
describe_pdf(${WORK_DIR}/frame-1-.pdf)

file(REMOVE_RECURSE ${WORK_DIR}/viewer_bills)
execute_process(COMMAND ${VIEWER} --xlsx viewer_bills --pdf viewer_bills frame/frame.pvs
  WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(APPEND transcript "$ SheetViewer --xlsx viewer_bills --pdf viewer_bills frame/frame.pvs\n${out}${err}"
                         "--- exit status ${status} ---\n")
string(APPEND transcript "== viewer_bills/钢材分类汇总表.xlsx ==\n")
describe_xlsx(${WORK_DIR}/viewer_bills/钢材分类汇总表.xlsx)
string(APPEND transcript "== viewer_bills/实物量汇总表.pdf ==\n")
describe_pdf(${WORK_DIR}/viewer_bills/实物量汇总表.pdf)
string(REPLACE "${WORK_DIR}" "<work>" transcript "${transcript}")

set(actual ${WORK_DIR}/cm_bills_files.txt)
file(WRITE ${actual} "${transcript}")
include(${CMAKE_CURRENT_LIST_DIR}/compare.cmake)
set(failed FALSE)
compare(${actual} ${EXPECTED_DIR}/cm_bills_files.txt)
if(failed)
  message(FATAL_ERROR "e2e case cm_bills_files failed")
endif()
