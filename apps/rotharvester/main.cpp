/*
 * Parses the command line and hands the options to RunGame, whose result becomes the exit status;
 * a parse error, a help request or an escaped std::exception ends here.
 */
#include <iostream>

#include "apps/rotharvester/Runner.h"
#include "platform/host/CommandLine.h"

int main(int argc, char** argv) {
    const engine::ParseResult parsed = engine::CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) return engine::CommandLine::Fail(std::cerr, parsed.error);
    if (parsed.options->help) {
        std::cout << engine::CommandLine::Usage();
        return 0;
    }
    try {
        return RunGame(*parsed.options, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "rotharvester: " << e.what() << "\n";
        return 1;
    }
}
