// The floor of the command line's --show as a whole process: a program that only reads the
// file whole and prints it. `floor_print FILE`; exits 1 when it cannot.
#include "floor_files.h"

#include <unistd.h>

int main(int argc, char** argv) {
    qmbench::FileBytes file;
    if (argc != 2 || !file.read(argv[1]) || !qmbench::WriteAllTo(STDOUT_FILENO, file.view())) {
        return 1;
    }
    return 0;
}
