#include "tests/platform/net/NetTestSupport.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Certificates live for 30 days and are remade after 7, so a kept folder never holds an expired one.
constexpr auto REMAKE_AFTER = std::chrono::hours(24 * 7);

bool Fresh(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    return !error && fs::file_time_type::clock::now() - written < REMAKE_AFTER;
}

void Make(const fs::path& folder, const std::string& name, const std::string& keyOptions) {
    const std::string command =
        "openssl req -x509 -newkey " + keyOptions +
        " -nodes -days 30 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " +
        (folder / (name + ".key")).string() + " -out " + (folder / (name + ".pem")).string() +
        " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make " + name);
}

// The folder of the test certificates. Each test runs in its own process, and making an RSA key
// takes a good part of a second, so the certificates are made once into the build tree and shared:
// made in a private folder, then renamed into place (a process that loses the race uses the
// winner's).
fs::path CertificateFolder() {
    static const fs::path folder = [] {
        const fs::path shared = RH_NET_CERT_DIR;
        if (Fresh(shared / "server.pem") && Fresh(shared / "other.pem")) return shared;
        fs::create_directories(shared.parent_path());
        std::string pattern = shared.string() + ".new-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for certificates");
        const fs::path made = pattern;
        Make(made, "server", "rsa:2048");
        Make(made, "other", "ec -pkeyopt ec_paramgen_curve:prime256v1");
        std::error_code error;
        if (fs::exists(shared) && !(Fresh(shared / "server.pem") && Fresh(shared / "other.pem"))) {
            fs::remove_all(shared, error);
        }
        fs::rename(made, shared, error);
        if (error) fs::remove_all(made, error);  // another process put its folder there first
        return shared;
    }();
    return folder;
}

TestCertificate InFolder(const std::string& name) {
    const fs::path folder = CertificateFolder();
    return {(folder / (name + ".pem")).string(), (folder / (name + ".key")).string()};
}

}  // namespace

const TestCertificate& ServerCertificate() {
    static const TestCertificate certificate = InFolder("server");
    return certificate;
}

const TestCertificate& OtherCertificate() {
    static const TestCertificate certificate = InFolder("other");
    return certificate;
}

bool NetWorld::StepUntilDone(const engine::WebRequest& request, std::chrono::milliseconds limit) {
    return StepUntil([&] { return request.IsDone(); }, limit);
}

void NetWorld::StepAndPause() {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
