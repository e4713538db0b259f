/*
 * Collects the machine's model, system, processor, memory and a derived identifier from Linux
 * files and system calls. HostFacts::Probe runs ProbeAll once, and that fills the fields one probe
 * at a time. ReadFile gives empty text for a file it can't open; Trim and FindValue pass that
 * emptiness on, and the probes test for it and substitute another source or a fixed answer.
 */
#include "platform/device/HostFacts.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {

namespace {

// This text is the message of the HMAC below, so changing it changes the identifier of each
// machine.
constexpr std::string_view DEVICE_ID_PURPOSE = "rotharvester.device-unique-id";

std::string Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    // Can't be npos here, since a character that isn't blank was found above.
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of the first "key: value" or key=value line for `key` (quotes dropped).
std::string FindValue(const std::string& text, std::string_view key, char separator) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto cut = line.find(separator);
        // The whole trimmed text before the separator must equal the key, so "model" doesn't match
        // a "model name" line. Only the first separator cuts, so the value may contain more of
        // them.
        if (cut == std::string::npos || Trim(std::string_view(line).substr(0, cut)) != key) continue;
        std::string value = Trim(std::string_view(line).substr(cut + 1));
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string ProbeModel() {
    const std::string vendor = Trim(ReadFile("/sys/class/dmi/id/sys_vendor"));
    const std::string product = Trim(ReadFile("/sys/class/dmi/id/product_name"));
    if (product.empty()) return "Linux desktop";
    return vendor.empty() ? product : vendor + " " + product;
}

std::string ProbeOperatingSystem(const utsname* system) {
    const std::string kernel = system ? std::string(system->sysname) + " " + system->release : "Linux";
    const std::string pretty = FindValue(ReadFile("/etc/os-release"), "PRETTY_NAME", '=');
    return pretty.empty() ? kernel : pretty + " / " + kernel;
}

std::string ProbeProcessor(const utsname* system) {
    const std::string cpuInfo = ReadFile("/proc/cpuinfo");
    // The name of this line in /proc/cpuinfo differs between processor architectures. The first
    // key with a non-empty value wins.
    for (std::string_view key : {"model name", "Hardware", "Processor", "cpu model"}) {
        std::string value = FindValue(cpuInfo, key, ':');
        if (!value.empty()) return value;
    }
    return system ? system->machine : "unknown";
}

int ProbeMemoryMb() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before the multiplication, which could overflow a 32-bit long. For example, 4194304
    // pages of 4096 bytes give 16384 megabytes.
    const long long megabytes = static_cast<long long>(pages) * pageSize / (1024LL * 1024LL);
    return static_cast<int>(std::min<long long>(megabytes, 2147483647LL));
}

std::string ProbeDeviceId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const std::string text = ReadFile(path);
        // The first file with any text decides. If that text is malformed the answer is "n/a", and
        // the second file isn't tried.
        if (!text.empty()) return DeviceIdFromMachineId(text);
    }
    return "n/a";
}

HostFacts ProbeAll() {
    utsname system{};
    // Null tells the probes that uname failed, so they don't read the zeroed structure.
    const utsname* known = uname(&system) == 0 ? &system : nullptr;
    HostFacts facts;
    facts.deviceModel = ProbeModel();
    facts.operatingSystem = ProbeOperatingSystem(known);
    facts.processorType = ProbeProcessor(known);
    // hardware_concurrency may return 0 when the count is unknown; the floor keeps the field at 1
    // or more.
    facts.processorCount = std::max(1u, std::thread::hardware_concurrency());
    facts.systemMemoryMb = ProbeMemoryMb();
    facts.deviceUniqueId = ProbeDeviceId();
    return facts;
}

}  // namespace

const HostFacts& HostFacts::Probe() {
    // C++ initialises a function-local static once even when threads arrive together, so late
    // callers wait for the finished facts.
    static const HostFacts facts = ProbeAll();
    return facts;
}

std::string DeviceIdFromMachineId(std::string_view machineIdText) {
    std::string id = Trim(machineIdText);
    // Together with the trim, this gives one identifier for the same id whether it is in upper or
    // lower case or ends in a newline.
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool wellFormed = id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
                                return std::isxdigit(c) != 0;
                            });
    if (!wellFormed) return "n/a";

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), id.data(), static_cast<int>(id.size()),
              reinterpret_cast<const unsigned char*>(DEVICE_ID_PURPOSE.data()), DEVICE_ID_PURPOSE.size(),
              digest, &length) ||
        length < 16) {
        return "n/a";
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    // The first 16 bytes of the digest are used, two digits each, high half first: the byte 0xA7
    // adds "a7". This is why a length below 16 is refused above.
    for (unsigned int i = 0; i < 16; ++i) {
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 0x0F]);
    }
    return out;
}

}  // namespace engine
