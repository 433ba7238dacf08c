// The host's options for showing and feeding the game: a window, pictures of
// frames, a script of timed input, the random seed and the log's detail. The host's own parser
// hands each argument it does not know to take().
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class HostOptions
{
public:
    struct tagSHOT
    {
        double seconds = 0.0;
        std::string file;
    };

    // The option at argv[i] with its value: the number of arguments used, 0 when
    // the option is not one of these, -1 when it is but its value is bad (said on stderr).
    int take(int argc, char** argv, int i);
    // Checks that need every option; false with the reason.
    bool validate(std::string& error) const;
    static void printUsage(std::FILE* out);

    bool wantsPictures() const { return !shots.empty() || !shotDir.empty(); }

    bool window = false;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;
    std::vector<tagSHOT> shots;  // --screenshot SECONDS:FILE, in the order given
    std::string shotDir;         // --screenshots DIR
    double every = -1.0;         // --every SECONDS
    std::string inputFile;
    bool seeded = false;
    uint32_t seed = 0;
    bool verbose = false;  // --verbose: debug lines too; otherwise info and above
};
