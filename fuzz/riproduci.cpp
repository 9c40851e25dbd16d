// Runs a fuzz target once on each input named on the command line (a file, or every file in a
// folder), as libFuzzer does when it replays a corpus, for builds without libFuzzer. Each input
// lies in a heap block of exactly its size. Exits 1 if an input cannot be read; a finding of
// the target aborts, as under libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool esegui(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> dati{std::istreambuf_iterator<char>(in), {}};
    if (!in.eof() && in.fail()) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    auto esatto = std::make_unique_for_overwrite<std::uint8_t[]>(dati.size());
    std::copy(dati.begin(), dati.end(), esatto.get());
    LLVMFuzzerTestOneInput(esatto.get(), dati.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::size_t eseguiti = 0;
    bool riuscito = true;
    for (int k = 1; k < argc; ++k) {
        std::vector<std::filesystem::path> file;
        if (std::filesystem::is_directory(argv[k])) {
            for (const auto& voce : std::filesystem::directory_iterator(argv[k]))
                if (voce.is_regular_file())
                    file.push_back(voce.path());
        } else {
            file.emplace_back(argv[k]);
        }
        for (const auto& f : file) {
            riuscito = esegui(f) && riuscito;
            ++eseguiti;
        }
    }
    std::printf("%zu inputs run\n", eseguiti);
    // No input at all is a mistake of the caller, not a pass.
    return riuscito && eseguiti > 0 ? 0 : 1;
}
