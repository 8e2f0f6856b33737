#include "cli/Cli.h"

int main(int argc, char** argv) { return vemoly::cli::Main(argc, argv); }
