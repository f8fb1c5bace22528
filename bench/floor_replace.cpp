// The floor of the command line's --set as a whole process: a program that reads the file
// whole and replaces it durably with the same bytes. `floor_replace FILE`; exits 1 when it
// cannot.
#include "floor_files.h"

int main(int argc, char** argv) {
    qmbench::FileBytes file;
    if (argc != 2 || !file.read(argv[1]) || !qmbench::ReplaceDurably(argv[1], file.view())) {
        return 1;
    }
    return 0;
}
