// tarnwick_cli_docs MANPAGE COMPLETION: writes tarnwick-cli's manual page and bash completion for
// the install rules and the Linux package.
#include <fstream>
#include <iostream>

#include "cli/ManualPage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tarnwick_cli_docs MANPAGE COMPLETION\n";
        return 1;
    }
    std::ofstream manual(argv[1], std::ios::binary);
    manual << tarnwick::cli::ManualPage();
    std::ofstream completion(argv[2], std::ios::binary);
    completion << tarnwick::cli::BashCompletion();
    manual.close();
    completion.close();
    if (!manual || !completion) {
        std::cerr << "tarnwick_cli_docs: could not write " << argv[1] << " or " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
