// Seeds for the script harness: scripts as users write them for cadhost, one per
// concern: every kind of answer (with comments, blank lines and Windows line ends),
// message boxes and the control dialog answered by directives, posted command strings
// and QUIT, and a script that ends while a command waits.
#include <string>

#include "fuzz_support.h"

namespace {

constexpr const char* kAnswers =
    "# every kind of answer\r\n"
    "ASK\r\n"
    "arc\r\n"
    "12.5\r\n"
    "-7\r\n"
    "3,4\r\n"
    "1,2,3\r\n"
    "@10,-5\r\n"
    "beam-1 rest\r\n"
    "   a remark with blanks\r\n"
    "key enter\r\n"
    "\r\n"
    "  # an indented comment\r\n"
    "POINTS\r\n"
    "0,0\r\n"
    "'PING\r\n"
    "u\r\n"
    "@1,1\r\n"
    "\r\n"
    "ASK c 1e3 32767 both 1,1 2,2 n r move 1,2\r\n";

constexpr const char* kDirectives =
    "BOX\n"
    "@msgbox no\n"
    "DLG\n"
    "@dialog expect 9001\n"
    "@dialog set IDC_NAME 主梁\n"
    "@dialog set 1002 12\n"
    "@dialog check IDC_STIFFENER\n"
    "@dialog select IDC_MATERIAL Q390\n"
    "@dialog select 1012 第二页\n"
    "@dialog click 1010 柱\n"
    "@dialog dblclick 1011 钢结构\\梁\\次梁\n"
    "@dialog set 1015 15\n"
    "@dialog set 1008 \"a \"\"quoted\"\" grade\"\n"
    "@dialog click IDC_ADD\n"
    "@dialog ok\n"
    "@msgbox ok\n"
    "BOX\n"
    "@MSGBOX\tCancel\n";

constexpr const char* kPostedAndQuit =
    "POST\n"
    "POST BOX\n"
    "@msgbox yes\n"
    "QUIT\n"
    "ASK never read\n";

constexpr const char* kEndsWaiting = "ASK\nline\n";

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = pv::fuzz::SeedFolder(argc, argv);
    pv::fuzz::WriteBytes(folder + "/answers.scr", kAnswers);
    pv::fuzz::WriteBytes(folder + "/directives.scr", kDirectives);
    pv::fuzz::WriteBytes(folder + "/posted-and-quit.scr", kPostedAndQuit);
    pv::fuzz::WriteBytes(folder + "/ends-waiting.scr", kEndsWaiting);
    return 0;
}
