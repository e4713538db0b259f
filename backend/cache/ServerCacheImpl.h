#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/cache/ServerCache.h"
#include "backend/json/JsonValue.h"

namespace BNServer {

// The cache's file work, shared by its source files (not part of the public face).
struct ServerCache::Impl {
    // What one body holds, read completely before anything of it is applied.
    struct Contents {
        struct Document {
            std::string id;
            std::string type;
            std::shared_ptr<ServerObjectBase> record;
        };
        struct Answer {
            std::string key;
            JsonTable table;
        };
        std::vector<Document> documents;
        std::vector<std::shared_ptr<Request>> requests;
        std::vector<Answer> answers;
    };

    static int64_t Now();

    // --- the body ---
    static std::optional<std::string> BuildBody(ServerCache& cache, std::string& whyNot);
    // nullopt when the text is not a body of this layout.
    static std::optional<Contents> ParseBody(std::string_view text, std::string& whyNot);
    static void Restore(ServerCache& cache, Contents contents);

    // --- files ---
    static std::optional<std::string> ReadEnvelopeFile(const std::string& path, std::string& whyNot);
    static std::optional<std::string> ReadRawFile(const std::string& path);
    // The newest readable current generation (the one m_fileToLoad names, then the next).
    static std::optional<std::string> ReadCurrentGeneration(ServerCache& cache);
    static bool WriteGenerations(ServerCache& cache, const std::string& fileBytes, std::string& whyNot);
    static void LoadLegacyText(ServerCache& cache);
    static void ApplyDiff(ServerCache& cache, const std::string& version);
    static void ReportWriteFailure(ServerCache& cache, const std::string& reason);
};

}  // namespace BNServer
