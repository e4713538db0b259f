#include "tests/platform/net/NetTestSupport.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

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

// Makes <name>.pem and <name>.key, written under temporary names and renamed into place.
void Make(const fs::path& folder, const std::string& name, const std::string& keyOptions) {
    const fs::path cert = folder / (name + ".pem"), key = folder / (name + ".key");
    const std::string command =
        "openssl req -x509 -newkey " + keyOptions +
        " -nodes -days 30 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout " + key.string() +
        ".new -out " + cert.string() + ".new >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make " + name);
    fs::rename(key.string() + ".new", key);
    fs::rename(cert.string() + ".new", cert);
}

// The folder of the test certificates. Each test runs in its own process and making an RSA key
// takes a good part of a second, so the certificates are made once into the build tree and shared;
// a lock keeps processes started together from all making them.
fs::path CertificateFolder() {
    static const fs::path folder = [] {
        const fs::path shared = RH_NET_CERT_DIR;
        fs::create_directories(shared);
        const int lock = open((shared / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0 || flock(lock, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + shared.string());
        try {
            if (!Fresh(shared / "server.pem")) Make(shared, "server", "rsa:2048");
            if (!Fresh(shared / "other.pem"))
                Make(shared, "other", "ec -pkeyopt ec_paramgen_curve:prime256v1");
        } catch (...) {
            close(lock);
            throw;
        }
        close(lock);  // releases the lock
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
