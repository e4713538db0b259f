/*
 * Declares record classes that give the mapping code something to fill: a small child record, a
 * document that registers a field of each shape the mapping handles here, and a document that
 * refuses cache replacement. Each AddMappings ties JSON keys to member pointers on the builder it
 * receives. SampleDocument nests SampleChild directly, in a list and in a map, so a nested record
 * is reached by three routes.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/ServerObjectDocument.h"

// Record classes covering every field kind a mapping can target.
class SampleChild : public BNServer::ServerRecord<SampleChild> {
public:
    static void AddMappings(BNServer::MappingBuilder<SampleChild>& m) {
        m.AddMapping("name", &SampleChild::name).AddMapping("secret", &SampleChild::secret, true);
    }
    std::string name;
    int32_t secret = 0;
};

class SampleDocument : public BNServer::ServerRecord<SampleDocument, BNServer::ServerObjectDocument> {
public:
    static void AddMappings(BNServer::MappingBuilder<SampleDocument>& m) {
        // This static function hides the base's function of the same name, so the base mappings
        // enter the builder through this explicit call, ahead of the document's own.
        ServerObjectDocument::AddMappings(m);
        m.AddMapping("f", &SampleDocument::f)
            .AddMapping("i", &SampleDocument::i)
            .AddMapping("l", &SampleDocument::l)
            .AddMapping("s", &SampleDocument::s)
            .AddMapping("b", &SampleDocument::b)
            .AddMapping("t", &SampleDocument::t)
            .AddMapping("child", &SampleDocument::child)
            .AddMapping("children", &SampleDocument::children)
            .AddMapping("names", &SampleDocument::names)
            .AddMapping("flags", &SampleDocument::flags)
            .AddMapping("grid", &SampleDocument::grid)
            .AddMapping("counts", &SampleDocument::counts)
            .AddMapping("byName", &SampleDocument::byName)
            .AddMapping("deep", &SampleDocument::deep)
            .AddMapping("up", &SampleDocument::up, true)
            .AddMapping("i", &SampleDocument::other);  // a second declaration of "i": ignored
    }
    float f = 0.0f;
    int32_t i = 0;
    int64_t l = 0;
    std::string s;
    bool b = false;
    BNServer::JsonTable t;
    std::shared_ptr<SampleChild> child;
    std::optional<std::vector<std::shared_ptr<SampleChild>>> children;
    std::optional<std::vector<std::string>> names;
    std::optional<std::vector<bool>> flags;
    // Both the grid and each single row can be absent, so {{1, 2}, nullopt} differs from {{1, 2},
    // {}}.
    std::optional<std::vector<std::optional<std::vector<int32_t>>>> grid;
    std::map<std::string, int32_t> counts;
    std::map<std::string, std::shared_ptr<SampleChild>> byName;
    std::map<std::string, std::map<std::string, std::string>> deep;
    std::string up;
    // Shares the key "i" with the member `i`; a value other than 0 here after filling would show
    // that the second declaration took effect.
    int32_t other = 0;
};

// A document that never lets the cache replace it.
class PinnedDocument : public BNServer::ServerRecord<PinnedDocument, BNServer::ServerObjectDocument> {
public:
    bool DisableOverwriteCache() const override { return true; }
};
